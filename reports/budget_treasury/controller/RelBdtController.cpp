// The daily treasury bulletin (tags 14 and 134): unified, the bulletin rows of the whole range
// with the bank summary for the first row's balance; day by day, a block per day with its rows
// and, under each row, the bank summary for that row's balance at the end of its day.
#include "framework/ClientData.hpp"
#include "reports/budget_treasury/BudgetTreasuryPairs.hpp"
#include "reports/budget_treasury/dao/RelBdtDAO.hpp"
#include "reports/engine/ReportOperations.hpp"

using namespace TExecFrame;

namespace RelBdtControllerDetail {

std::string Part(TReportPrint::TContext& AContext) {
    TFilterReport& f = AContext.Filter;
    const TPrologue p = TRelBdtDAO::Prologue(AContext.Params);
    TLibFastReport& report = AContext.Report;
    if (f.unificado == 1) {
        auto bdt = TRelBdtDAO::Junta(f, p).Query(AContext.Connection);
        bdt->open();
        const TClientDataSet& rows = bdt->DataSet();
        const TFieldValue saldo = rows.Eof() ? TFieldValue() : rows.ValueByName("SALDO_CAIXA");
        report.AddDataSet("CDS_BDT", bdt, true)
            .AddDataSet("CDS_ResumoBancos",
                        TRelBdtDAO::Bancos(f, p, saldo, false).Query(AContext.Connection));
    } else {
        const bool zerada = f.contazerada == 1;
        report.AddDataSet("CDS_BDT_Dias", TRelBdtDAO::Dias(f, p).Query(AContext.Connection), true);
        AddDetail(AContext, "CDS_BDT", "CDS_BDT_Dias", "", [f, p](const IDataSetCursor& ADia) {
            return TRelBdtDAO::Junta(f, p, static_cast<int>(Inteiro(ADia, "DIA")));
        });
        AddDetail(AContext, "CDS_ResumoBancos", "CDS_BDT", "",
                  [f, p, zerada](const IDataSetCursor& ALinha) {
                      return TRelBdtDAO::Bancos(f, p, ALinha.ValueByName("SALDO_CAIXA"), zerada,
                                                static_cast<int>(Inteiro(ALinha, "DIA")));
                  });
    }
    return TRelBdtDAO::Template(f.unificado, TLibFunctions::getVersaoEstado());
}

void doPrint(TLibFastReport& objReport, TReportParams& AReportParams) {
    Print(objReport, AReportParams, Part);
}

}  // namespace RelBdtControllerDetail

void TBudgetTreasuryPairs::RegisterRelBdt() {
    TReportOperations::Register(TPrintTags{14, 134}, RelBdtControllerDetail::doPrint);
}
