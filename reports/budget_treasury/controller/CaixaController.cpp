// The cash bulletin (tag 39): the dates of the period with cash movement, each with its
// movements; and the cash conference (tags 6 and 133): each account with its balance at a date.
#include "framework/ClientData.hpp"
#include "reports/budget_treasury/BudgetTreasuryPairs.hpp"
#include "reports/budget_treasury/dao/CaixaDAO.hpp"
#include "reports/engine/ReportOperations.hpp"

using namespace TExecFrame;

namespace CaixaControllerDetail {

std::string ExtratoCaixa(TReportPrint::TContext& AContext) {
    const TFilterReport& f = AContext.Filter;
    const TPrologue p = Prologue(AContext.Params, TForm::SemCompetencia);
    AContext.Report.AddDataSet("CDS_SelDatas",
                               TRelExtratoCaixaDAO::Datas(f, p).Query(AContext.Connection), true);
    AddDetail(AContext, "CDS_SelHistorico", "CDS_SelDatas", "DATA",
              [f, p](const IDataSetCursor& ADia) {
                  return TRelExtratoCaixaDAO::Historico(f, p, ADia.ValueByName("DATA"));
              });
    return "Boletim_Caixa.fr3";
}

std::string ConferenciaCaixa(TReportPrint::TContext& AContext) {
    const TFilterReport& f = AContext.Filter;
    const TPrologue p = Prologue(AContext.Params, TForm::SemCompetencia);
    AContext.Report
        .AddDataSet("ClntDS_Conferencia_Caixa",
                    TConferenciaCaixaDAO::Conferencia(f, p).Query(AContext.Connection), true)
        .addVariable("vTitulo", TFieldValue("Conferência de Caixa"))
        .addVariable("DataFinal", TFieldValue(HeadingEndDate(f, p.Exercicio)));
    return TConferenciaCaixaDAO::Template(TLibFunctions::getVersaoEstado());
}

void doPrintExtrato(TLibFastReport& objReport, TReportParams& AReportParams) {
    Print(objReport, AReportParams, ExtratoCaixa);
}

void doPrintConferencia(TLibFastReport& objReport, TReportParams& AReportParams) {
    Print(objReport, AReportParams, ConferenciaCaixa);
}

}  // namespace CaixaControllerDetail

void TBudgetTreasuryPairs::RegisterCaixa() {
    TReportOperations::Register(TPrintTags{39}, CaixaControllerDetail::doPrintExtrato);
    TReportOperations::Register(TPrintTags{6, 133}, CaixaControllerDetail::doPrintConferencia);
}
