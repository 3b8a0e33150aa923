// The daily payment bulletin (tag 48): the payments of the period by payment kind, with the
// restos payments and their invoices; and the restos paid in the month (tag 95).
#include "reports/budget_treasury/BudgetTreasuryPairs.hpp"
#include "reports/budget_treasury/dao/RelBoletimDiarioPagtoDAO.hpp"
#include "reports/engine/ReportOperations.hpp"

using namespace TExecFrame;

namespace RelBoletimDiarioPagtoControllerDetail {

std::string Part(TReportPrint::TContext& AContext) {
    TFilterReport& f = AContext.Filter;
    const TPrologue p = Prologue(AContext.Params, TForm::CompetenciaPorUltimo);
    const int tag = AContext.Params.TagRelatorio;
    // Both tags run the three queries; the payments' settle the nature range the restos read.
    auto pagamentos =
        TRelBoletimDiarioPagtoDAO::Pagamentos(AContext.Connection, f, p).Query(AContext.Connection);
    auto entidade = TRelBoletimDiarioPagtoDAO::Entidade(f, p).Query(AContext.Connection);
    auto restos = TRelBoletimDiarioPagtoDAO::Restos(f, p).Query(AContext.Connection);
    TLibFastReport& report = AContext.Report;
    if (tag != 95) {
        report.AddDataSet("CDS_PagEmp", pagamentos, true)
            .AddDataSet("frxDBPagRestos", restos)
            .AddDataSet("CdsEntidade", entidade);
        report.addVariable("tipo_rel", TFieldValue("FIN"))
            .addVariable("rel", TFieldValue("Boletim Diário de Pagamento"))
            .addVariable("sem_nop", TFieldValue(std::to_string(f.sem_nop)));
    } else {
        pagamentos->open();
        entidade->open();
        report.AddDataSet("frxDBPagRestos", restos, true);
        report.addVariable("tipo_rel", TFieldValue("TC"))
            .addVariable("sem_nop", TFieldValue(std::to_string(f.sem_nop)))
            .addVariable("NF", TFieldValue(f.anu_tipo))
            .addVariable("rel", TFieldValue("Relação de Restos a Pagar Pagos no mês"));
    }
    AddDetail(AContext, "frxDBNotaFiscal", "frxDBPagRestos", "",
              [f, p](const IDataSetCursor& ARow) {
                  return TRelBoletimDiarioPagtoDAO::NotasFiscais(f, p, ARow);
              });
    return TRelBoletimDiarioPagtoDAO::Template(tag, f.apresenta_historico);
}

void doPrint(TLibFastReport& objReport, TReportParams& AReportParams) {
    Print(objReport, AReportParams, Part);
}

}  // namespace RelBoletimDiarioPagtoControllerDetail

void TBudgetTreasuryPairs::RegisterRelBoletimDiarioPagto() {
    TReportOperations::Register(TPrintTags{48, 95}, RelBoletimDiarioPagtoControllerDetail::doPrint);
}
