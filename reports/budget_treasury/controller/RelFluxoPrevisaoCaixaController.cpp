// The cash-flow forecast (tag 183): week by week and weekday by weekday, the payments expected
// in the month beside the revenue collected in the month before it.
#include "reports/budget_treasury/BudgetTreasuryPairs.hpp"
#include "reports/budget_treasury/dao/RelFluxoPrevisaoCaixaDAO.hpp"
#include "reports/engine/ReportOperations.hpp"

using namespace TExecFrame;

namespace RelFluxoPrevisaoCaixaControllerDetail {

std::string Part(TReportPrint::TContext& AContext) {
    const TFilterReport& f = AContext.Filter;
    const TPrologue p = Prologue(AContext.Params, TForm::SemCompetencia);
    TRelFluxoPrevisaoCaixaDAO::Mes(AContext.Params);
    auto despesa = TRelFluxoPrevisaoCaixaDAO::Despesa(f, p).Query(AContext.Connection);
    auto receita = TRelFluxoPrevisaoCaixaDAO::Receita(f, p).Query(AContext.Connection);
    AContext.Report.addVariable("cabecalho", TFieldValue("Relatório de Fluxo de Previsao de Caixa"))
        .AddDataSet("cdsPrevisaoDespesa", despesa, true)
        .AddDataSet("cdsArrecReceita", receita);
    return "Rel_Fluxo_Previsao_Caixa.fr3";
}

void doPrint(TLibFastReport& objReport, TReportParams& AReportParams) {
    Print(objReport, AReportParams, Part);
}

}  // namespace RelFluxoPrevisaoCaixaControllerDetail

void TBudgetTreasuryPairs::RegisterRelFluxoPrevisaoCaixa() {
    TReportOperations::Register(TPrintTags{183}, RelFluxoPrevisaoCaixaControllerDetail::doPrint);
}
