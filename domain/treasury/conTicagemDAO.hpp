#pragma once
#include <memory>
#include <string>

#include "domain/treasury/ConTicagem.hpp"
#include "framework/Connection.hpp"
#include "framework/DataSet.hpp"
#include "framework/RequestRef.hpp"
#include "reports/engine/ReportPrint.hpp"

// The reconciliation of one account at a reference date ("dd/mm/yyyy"): the rows of the
// procedures CON_TICAGEM (or CON_TICAGEM_AGRUPADA), the rows of one cheque and the balances,
// for the request's entity and exercise, the month of the date, the account and the type; and
// the data of the printed reconciliation (tag 13), read from the stored print request.
class TconTicagemDAO : public TReportDataAccess {
public:
    using TReportDataAccess::TReportDataAccess;

    // Filtered, ordered and paged by the query; nullptr when no row.
    std::shared_ptr<TConTicagemsList> getconTicagem(TRequestRef Req, int AcocCodigo, int Atipo,
                                                    const std::string& Adata, int Agrupado);
    // The rows of CON_TICAGEM whose cheque number is numero_cheque ("*" removed; never "0").
    std::shared_ptr<TConTicagemItenssList> getconTicagemItens(TRequestRef Req, int AcocCodigo,
                                                              int Atipo, const std::string& Adata,
                                                              const std::string& numero_cheque);
    // The book balance (SEL_SALDO_CC) less the pending credits plus the pending debits, and the
    // manual entries' total.
    TSaldoConciliacao getSaldosConciliacao(TRequestRef Req, int AcocCodigo, int Atipo,
                                           const std::string& Adata);

    // The print's selections. Each sets the filter's "strentidadesselecionadas" to the
    // request's entity when it is blank or "consolidado" is 0.
    // The banks that hold an account of the selection (same-page layout).
    std::shared_ptr<IDataSet> getConciliacaoMesmaFolhaReport(TReportParams& Aparams);
    // The accounts of the bank of the current bank row.
    std::string getContaCorrenteReport(TReportParams& Aparams, const IDataSetCursor& ADataSet);
    // The accounts of the selection (one account after the other).
    std::shared_ptr<IDataSet> getConciliacaoReport(TReportParams& Aparams);
    // The reconciliation rows of the current account row, read with that row's entity.
    std::string getConTicagemReport(TReportParams& Aparams, const IDataSetCursor& ADataSet);
};
