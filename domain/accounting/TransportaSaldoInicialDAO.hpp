#pragma once
#include <memory>
#include <string>
#include <vector>

#include "domain/accounting/ImportLock.hpp"
#include "framework/Connection.hpp"

class TRequestContent;
struct TReportParams;

// The data of the opening-balance import: the copy of the previous exercise's source
// breakdowns, the import of one entity (TRANSPORTA_SALDO_INICIAL), the check for balances whose
// source breakdown the new exercise lacks, the lock shared with the restos carry-over and the
// report's two datasets. Writes give whether a row was touched; a database failure is raised
// again as a plain error with the database's message.
class TTransportaSaldoInicialDAO {
public:
    explicit TTransportaSaldoInicialDAO(IConnection& AConnection)
        : FConnection(AConnection), FLock(AConnection) {}

    bool doTransportaSaldoInicial(TRequestContent& Req, int Aent_codigo);
    // Copies the breakdowns of the previous exercise that the exercise lacks (codes above
    // 1000, from 2023 on above 1000000), then rebuilds its funding sources.
    bool dosetAtualizacao(int AexeAno);
    // The report's inconsistent balances of every entity, for the filter's exercise.
    std::shared_ptr<IDataSet> getDatasetMaster(const TReportParams& Aparams);
    // The report's opening-balance notes of the filter's exercise.
    std::shared_ptr<IDataSet> getDatasetMasterData(const TReportParams& Aparams);
    // Whether the import's report of inconsistencies is to be shown: a previous-exercise bank
    // balance whose source and breakdown the exercise lacks, or opening-balance notes already
    // in the exercise. Consolidado "N" looks at the entity alone, anything else at every
    // consolidated entity.
    bool doImprimeRelatorios(int AexeAno, int Aentcodigo, const std::string& Consolidado);
    // The sentences naming each account with a closing balance in the previous exercise that
    // exercise AexeAno's PCASP chart lacks or has as synthetic (TORVANE_SALDOS_FORA_DO_PLANO).
    std::vector<std::string> ContasForaDoPlano(int AexeAno, int Aentcodigo);

    TImportLockDAO& Lock() { return FLock; }

private:
    IConnection& FConnection;
    TImportLockDAO FLock;
};
