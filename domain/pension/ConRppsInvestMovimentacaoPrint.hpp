#pragma once
#include <memory>

#include "framework/Connection.hpp"
#include "reports/engine/ReportPrint.hpp"

class TLibFastReport;
struct TReportParams;

// The statement (extrato) of the fund's investments, report tag 366: for a period, the
// movements of one investment or of a selection of them with their balances, read from the
// procedure SP_EXTRATO_INVESTIMENTO as the one dataset "frxCds_Padrao" of the template
// "Rel_Extrato_Investimento.fr3". An instance is the statement's data access on the report's
// connection.
class TConRppsInvestMovimentacaoPrint : public TReportDataAccess {
public:
    using TReportDataAccess::TReportDataAccess;

    // The statement's rows: the procedure with the request's entity and exercise and the
    // filter's period ("dataInicial" to "dataFinal"), investment ("investimento", "invsano",
    // "tinvcodigo"), bank account ("coc1") and range of funding sources ("fonte1" to "fonte2"),
    // every value bound. The filter's selected entities become the request's entity unless the
    // print is consolidated with a list. Fails with "exercicio não informado." or "entidade não
    // informada." before any query when the header is missing, and with "Data inválida
    // '<text>'" for a date that does not read.
    std::shared_ptr<IDataSet> getNotaInvestimentoReport(TReportParams& AParams);

    // The report job's print of tag 366: the filter bound from the print body, the rows, the
    // template brought up to date and printed; the written file in AReportParams.response.
    static void doPrint(TLibFastReport& objReport, TReportParams& AReportParams);
    // Registers doPrint as the print of its tag 366.
    static void RegisterReportOperations();
};
