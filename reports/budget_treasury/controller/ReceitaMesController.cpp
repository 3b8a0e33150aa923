// The monthly revenue report (tag 11): the revenue entries and the annulments of the period,
// with the totals collected and annulled.
#include "reports/budget_treasury/BudgetTreasuryPairs.hpp"
#include "reports/budget_treasury/dao/ReceitaMesDAO.hpp"
#include "reports/engine/ReportOperations.hpp"

using namespace TExecFrame;

namespace ReceitaMesControllerDetail {

using TReceitaMesDAO::TTipo;

// The sum of a selection, exact; 0 without rows.
TFieldValue Total(TReportPrint::TContext& AContext, const TFilterReport& AFilter,
                  const TPrologue& APrologue, TTipo ATipo) {
    auto soma = TReceitaMesDAO::Soma(AFilter, APrologue, ATipo).Query(AContext.Connection);
    soma->open();
    const TClientDataSet& rows = soma->DataSet();
    const TFieldValue valor = rows.IsEmpty() ? TFieldValue() : rows.Value(0);
    return valor.IsNull() ? TFieldValue(0) : valor;
}

std::string Part(TReportPrint::TContext& AContext) {
    const TPrologue p = Prologue(AContext.Params, TForm::SemCompetencia);
    const TFilterReport& f = AContext.Filter;
    auto receitas = TReceitaMesDAO::Lancamentos(f, p, TTipo::Receitas).Query(AContext.Connection);
    auto anulacoes =
        TReceitaMesDAO::Lancamentos(f, p, TTipo::Anulacoes).Query(AContext.Connection);
    const TFieldValue anulado = Total(AContext, f, p, TTipo::Anulacoes);
    const TFieldValue arrecadado = Total(AContext, f, p, TTipo::Receitas);
    AContext.Report.AddDataSet("ClntDS_receita_mes", receitas, true);
    AContext.Report.AddDataSet("ClntDS_anulacao_mes", anulacoes, true);
    AContext.Report.addVariable("totalarrec", arrecadado)
        .addVariable("totalanul", anulado)
        .addVariable("SEPARA_FONTE", TFieldValue(f.separarfonterecursos))
        .addVariable("Quebrar_Paginas_Relatorio", TFieldValue(f.quebra_relatorio));
    AddListaEntidades(AContext, ListaConsolidada(f));
    AContext.Report.addVariable("vTitulo", TFieldValue("ReportTitle"));
    AContext.Report.addVariable("PERIODO", TFieldValue(PeriodoDasDatas(f, p.Exercicio)));
    return "Receita_mes.fr3";
}

void doPrint(TLibFastReport& objReport, TReportParams& AReportParams) {
    Print(objReport, AReportParams, Part);
}

}  // namespace ReceitaMesControllerDetail

void TBudgetTreasuryPairs::RegisterReceitaMes() {
    TReportOperations::Register(TPrintTags{11}, ReceitaMesControllerDetail::doPrint);
}
