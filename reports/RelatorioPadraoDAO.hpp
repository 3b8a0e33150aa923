#pragma once
#include <memory>
#include <string>

#include "framework/Connection.hpp"
#include "framework/DataSet.hpp"
#include "reports/engine/ReportPrint.hpp"
#include "server/core/ReportParams.hpp"

// The statements of the standard reports that belong to no domain: the bank statement, the
// daily cash statement, the inconsistencies of the PCASP books and the documents sent for
// e-signature. Values of the request enter the statements bound, or as integers, integer lists
// and dates read strictly and written by the literal helpers, texts quoted.
class TRelatorioPadraoDAO : public TReportDataAccess {
public:
    using TReportDataAccess::TReportDataAccess;

    // The bank bounds of the screen: "000" to "999" is every bank, a blank first bank is
    // "0000"; the account bounds "000" to "999" every account.
    static void NormalizaLimites(TReportParams& AParams);
    // The filter's entity list as the statements take it: the header entity when the list is
    // blank or the print is not consolidated; refused unless it is integers between commas.
    static std::string Entidades(TReportParams& AParams);

    // The accounts of the bank statement, or with "contabilizacao" "S" the accounted rows.
    std::shared_ptr<IDataSet> getExtratoBancarioReport(TReportParams& AParams);
    // The balances by source of the statement.
    std::shared_ptr<IDataSet> getExtratoBancarioSaldoFonteReport(TReportParams& AParams);
    // The movements and the investments of the account row ARow of the accounts' query.
    std::string getExtratoBancarioMovimentacaoReport(TReportParams& AParams,
                                                     const IDataSetCursor& ARow);
    std::string getExtratoBancarioInvestimentoReport(TReportParams& AParams,
                                                     const IDataSetCursor& ARow);
    std::shared_ptr<IDataSet> getExtratoCaixaReport(TReportParams& AParams);
    std::shared_ptr<IDataSet> getRelInconsistenciaPCASPReport(TReportParams& AParams);
    std::shared_ptr<IDataSet> getRelDocumentoVIdozi(TReportParams& AParams);
};
