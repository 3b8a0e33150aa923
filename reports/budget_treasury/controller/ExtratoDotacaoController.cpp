// The dotação statement by expense nature (tag 46): synthetic (`sintetico` 0) or analytic.
#include "domain/accounting/AccountingValidation.hpp"
#include "reports/budget_treasury/BudgetTreasuryPairs.hpp"
#include "reports/budget_treasury/dao/ExtratoDotacaoDAO.hpp"
#include "reports/engine/ReportOperations.hpp"

using namespace TExecFrame;

namespace ExtratoDotacaoControllerDetail {

std::string Part(TReportPrint::TContext& AContext) {
    TFilterReport& f = AContext.Filter;
    TExtratoDotacaoDAO::TNaturezas naturezas;
    TLibValidaChecks::FiltroNaturezaDespesa(AContext.Connection, f.natdesp1, f.natdesp2,
                                            naturezas.Primeira, naturezas.Ultima);
    const TPrologue p = Prologue(AContext.Params, TForm::ComCompetenciaMes2);
    // Any `sintetico` but 0 prints the analytic statement (a value without a layout of its own
    // takes the analytic one rather than failing on a missing file).
    const bool sintetico = f.sintetico == 0;
    auto extrato = (sintetico ? TExtratoDotacaoDAO::Sintetico(f, p, naturezas)
                              : TExtratoDotacaoDAO::Analitico(f, p, naturezas))
                       .Query(AContext.Connection);
    auto entidades = TExtratoDotacaoDAO::Entidades(f, p).Query(AContext.Connection);
    AContext.Report.AddDataSet("frxCds_Extrato_Dot_Sint", extrato, true);
    AContext.Report.AddDataSet("frxEntidades", entidades, true);
    AContext.Report.addVariable("historico2", TFieldValue(f.comHistorico ? "1" : "0"))
        .addVariable("quebra", TFieldValue(std::to_string(f.quebra)))
        .addVariable("MOVIMENTACAO_GERAL", TFieldValue(std::to_string(f.movGeralPeriodo)));
    return sintetico ? "Dotacao_nat_despesa_sintetico_elemento.fr3"
                     : "Dotacao_nat_despesa_analitico.fr3";
}

void doPrint(TLibFastReport& objReport, TReportParams& AReportParams) {
    Print(objReport, AReportParams, Part);
}

}  // namespace ExtratoDotacaoControllerDetail

void TBudgetTreasuryPairs::RegisterExtratoDotacao() {
    TReportOperations::Register(TPrintTags{46}, ExtratoDotacaoControllerDetail::doPrint);
}
