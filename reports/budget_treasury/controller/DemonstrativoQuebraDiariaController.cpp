// The daily bank statement by account (tag 429): for each account and each day it moved in the
// period (or the period's first day for an account quiet in it), that day's movements.
#include "reports/budget_treasury/BudgetTreasuryPairs.hpp"
#include "reports/budget_treasury/dao/DemonstrativoQuebraDiariaDAO.hpp"
#include "reports/engine/ReportOperations.hpp"

using namespace TExecFrame;

namespace DemonstrativoQuebraDiariaControllerDetail {

std::string Part(TReportPrint::TContext& AContext) {
    const TFilterReport& f = AContext.Filter;
    const TPrologue p = Prologue(AContext.Params, TForm::SemCompetencia);
    AContext.Report.AddDataSet(
        "CDS_Conta_Corrente",
        TDemonstrativoQuebraDiariaDAO::Contas(f, p).Query(AContext.Connection), true);
    AddDetail(AContext, "ClntDS_Extrato_Bancario", "CDS_Conta_Corrente", "COC_CODIGO",
              [f, p](const IDataSetCursor& AConta) {
                  return TDemonstrativoQuebraDiariaDAO::Movimentos(f, p, AConta);
              });
    AContext.Report.addVariable("tipolanc", TFieldValue("F"))
        .addVariable("tipo_fontestn", TFieldValue(f.tipo_fontestn))
        .addVariable("Mes_1", TFieldValue(TDemonstrativoQuebraDiariaDAO::NomeMes(f.mes1)));
    return TDemonstrativoQuebraDiariaDAO::Template(f.separarfonterecursos);
}

void doPrint(TLibFastReport& objReport, TReportParams& AReportParams) {
    Print(objReport, AReportParams, Part);
}

}  // namespace DemonstrativoQuebraDiariaControllerDetail

void TBudgetTreasuryPairs::RegisterDemonstrativoQuebraDiaria() {
    TReportOperations::Register(TPrintTags{429},
                                DemonstrativoQuebraDiariaControllerDetail::doPrint);
}
