#pragma once
#include <memory>
#include <string>
#include <vector>

#include "domain/commitments/CommitmentColumns.hpp"
#include "domain/commitments/CommitmentShared.hpp"
#include "framework/Connection.hpp"
#include "framework/DataSet.hpp"
#include "framework/ModelList.hpp"
#include "framework/RequestRef.hpp"
#include "server/core/AccessTypes.hpp"

struct TReportParams;

// A funding source of a restos commitment (CON_EMPENHO_RESTOS_FONTE): its amount VALOR and
// processed amount PROCESSADO (the note prints their sum), and what was annulled, liquidated
// and paid from it. From 2023 on its DRGRP, DRESP and DESTREC codes are its use,
// source and breakdown. The descriptions come only from the list query.
struct TConEmpenhoRestosFonte : TEmpenhoFonteComum<TConEmpenhoRestosFonte> {
    int Femp_ano = kNullInt;
    double Fprocessado = 0;
    std::string Fdescricao;

    static const TModelTable& ModelTable() {
        return EmpTableOf<TConEmpenhoRestosFonte>("TConEmpenhoRestosFonte");
    }
    static const std::vector<TEmpColumn>& Columns();
};

using TConEmpenhoRestosFontes = std::vector<std::shared_ptr<TConEmpenhoRestosFonte>>;
// TConEmpenhoRestosFontesList: "conEmpenhoRestosFontes" and "paginacao".
using TConEmpenhoRestosFontesList = TModelListOf<TConEmpenhoRestosFonte>;
inline constexpr const char* kConEmpenhoRestosFontesMember = "conEmpenhoRestosFontes";

// The funding sources of the restos commitments (CON_EMPENHO_RESTOS_FONTE) on the caller's
// connection and transaction; nothing is validated or logged here. Values are bound.
class TConEmpenhoRestosFonteDAO {
public:
    explicit TConEmpenhoRestosFonteDAO(IConnection& Aconnection) : FConnection(Aconnection) {}

    // The sources of the request's entity and exercise with the names of the source, its
    // breakdown and its national classification; filtered by the query's keys (JSON names of
    // TConEmpenhoRestosFonte, such as "idEmpenho"), not paged. nullptr when none.
    std::shared_ptr<TConEmpenhoRestosFontesList> getConEmpenhoFonte(TRequestRef Req);
    // Writes the source, matched by commitment, exercise, entity, source, breakdown and use.
    // From 2023 on its DRGRP, DRESP and DESTREC codes become its use, source and
    // breakdown (seven digits). Sets id from the stored row.
    TConEmpenhoRestosFonte& AppendEditRecord(TConEmpenhoRestosFonte& AConEmpenhoRestosFonte,
                                             TTipoAcaoGravar ATipoAcaoGravar);
    // Deletes the sources of the commitment with that ID; true when one went.
    bool DeleteRecordByEmpenho(int Aid);
    // The statement of the note's "cds_fonte_rec" for the master's current row ARow
    // (EMP_NUMERO, EMP_ANO): value plus processed amount per source and breakdown. Needs the
    // headers "exercicio" and "entidade".
    TEmpRecords::TQuery getFonteNotaRestosEmpenhoReport(TReportParams& Aparams,
                                                        TClientDataSet& ARow);

private:
    IConnection& FConnection;
};
