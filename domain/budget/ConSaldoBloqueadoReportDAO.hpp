#pragma once
#include <memory>
#include <string>

#include "framework/Connection.hpp"
#include "framework/DataSet.hpp"
#include "reports/engine/ReportPrint.hpp"

// The data of the two prints of blocked balances: the receipt of one block or release and the
// statement of the blocks and releases of one appropriation.
//
// Each operation first needs the stored request's headers "exercicio" and "entidade"
// ("exercicio não informado.", "entidade não informada.", in this order) and writes the entity
// into the filter's "strentidadesselecionadas" when that is blank or "consolidado" is 0. The
// datasets are open queries on the DAO's connection.
class TConSaldoBloqueadoReportDAO : public TReportDataAccess {
public:
    using TReportDataAccess::TReportDataAccess;

    // The movement of type "tipoBloqueio" and number "nlanc1" with its appropriation's
    // classification, source and sub-element. CDCOTACAO is the block's quotation (for a release,
    // that of the block it releases).
    std::shared_ptr<IDataSet> getBloqueioReport(TReportParams& AParams);
    // The appropriation "desp1" with its current value (ATUAL), blocked (BLOQUEIO), committed
    // (EMP) and still committable (A_EMP) amounts between "dataInicial" and "dataFinal". No row
    // when the statement procedure answers none.
    std::shared_ptr<IDataSet> getExtratoBloqueioReport(TReportParams& AParams);
    // The statement of every movement (reserves included) of the appropriation of the master's
    // current row (its DES_CODREDUZIDO, EXE_ANO and ENT_CODIGO) whose amount is not 0, by date
    // and number.
    std::string getDadosExtratoReport(TReportParams& AParams, const IDataSetCursor& ADataSet);

private:
    struct TValues {
        int E = 0;
        int X = 0;
        TFilterReport* F = nullptr;
    };
    TValues Values(TReportParams& AParams);
};
