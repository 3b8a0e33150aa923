// The bank balances (tag 38): bank by bank, each account's balance at the date, by funding
// source when separated, grouped by account type when asked.
#include "framework/Extenso.hpp"
#include "reports/budget_treasury/BudgetTreasuryPairs.hpp"
#include "reports/budget_treasury/dao/RelSaldosBancariosDAO.hpp"
#include "reports/engine/ReportOperations.hpp"

using namespace TExecFrame;

namespace RelSaldosBancariosControllerDetail {

std::string Part(TReportPrint::TContext& AContext) {
    const TFilterReport& f = AContext.Filter;
    const TPrologue p = Prologue(AContext.Params, TForm::SemCompetencia);
    AContext.Report.AddDataSet(
        "frxDBBanco", TRelSaldosBancariosDAO::Bancos(f, p).Query(AContext.Connection), true);
    AddDetail(AContext, "frxDBConta_Corrente", "frxDBBanco", "BAN_CODIGO",
              [f, p](const IDataSetCursor& ABanco) {
                  return TRelSaldosBancariosDAO::Contas(f, p, Inteiro(ABanco, "BAN_CODIGO"));
              });
    AContext.Report.addVariable("total_valor", TFieldValue("0"))
        .addVariable("Data_inicial",
                     TFieldValue(TLibFunctions::DataExtenso(Data(HeadingEndDate(f, p.Exercicio)))))
        .addVariable("MESMA_FOLHA", TFieldValue(f.mesmafolha))
        .addVariable("QUEBRAR_TIPO_CONTA", TFieldValue(f.quebrar_TipoContaCorrente));
    return TRelSaldosBancariosDAO::Template(f.separarfonterecursos);
}

void doPrint(TLibFastReport& objReport, TReportParams& AReportParams) {
    Print(objReport, AReportParams, Part);
}

}  // namespace RelSaldosBancariosControllerDetail

void TBudgetTreasuryPairs::RegisterRelSaldosBancarios() {
    TReportOperations::Register(TPrintTags{38}, RelSaldosBancariosControllerDetail::doPrint);
}
