// The treasury reports that print one query into one dataset, declared as a table: each row is
// a print operation with the request headers it requires, its statement, template, dataset and
// variables, and all of them print the same way.
#include <functional>
#include <string>
#include <vector>

#include "reports/budget_treasury/BudgetTreasuryPairs.hpp"
#include "reports/budget_treasury/dao/TreasuryListsDAO.hpp"
#include "reports/engine/ReportOperations.hpp"

using namespace TExecFrame;

namespace TreasuryListsControllerDetail {

using TBuilder = std::function<TStatement(TFilterReport&, const TPrologue&)>;
// The variables of a row, set before its dataset; null for none.
using TVariables = std::function<void(TReportPrint::TContext&, const TFilterReport&)>;

struct TFlatReport {
    const char* Key;     // the print operation in the tag table
    TForm Form;          // the headers the prologue requires
    TBuilder Statement;
    const char* Template;
    const char* DataSet;
    TVariables Variables;
};

const std::vector<TFlatReport>& Reports() {
    static const std::vector<TFlatReport> rows = {
        {"TRelContacorrenteController.doPrint", TForm::ComCompetencia,
         TTreasuryListsDAO::ContaCorrente, "RelContaCorrente.fr3", "frxDBContaCorrente",
         [](TReportPrint::TContext& AContext, const TFilterReport&) {
             AContext.Report.addVariable("Str_Titulo_Relatorio",
                                         TFieldValue("Relação de Conta-Correntes"));
         }},
        {"TEncerramentoContaCorrenteController.doPrint", TForm::SemCompetencia,
         TTreasuryListsDAO::ContasEncerradas, "contas_encerradas.fr3", "frxCds_Padrao", nullptr},
        {"TRelTransferenciaFinanceiroController.doPrint", TForm::SemCompetencia,
         TTreasuryListsDAO::Transferencias, "Relacao_Transferencias.fr3",
         "CDS_Transferencia_Financeira", nullptr},
        {"TRelListaChequeController.doPrint", TForm::ComCompetencia, TTreasuryListsDAO::Cheques,
         "Rel_cheque.fr3", "frxCds_Padrao", nullptr},
        {"TRelPrestacaoContasDocController.doPrint", TForm::ComCompetencia,
         TTreasuryListsDAO::PrestacaoContasDoc, "Rel_PrestacaoContasDoc.fr3", "frxDBPrestacao",
         nullptr},
        {"TRelPrevisaoFinanceiroController.doPrint", TForm::ComCompetencia,
         TTreasuryListsDAO::SaldoFinanceiroFonte, "Rel_Saldo_Financeiro_Fonte.fr3", "frxCds_Padrao",
         nullptr},
        {"TRelDispCaixaFonteController.doPrint", TForm::ComCompetenciaMes2,
         TTreasuryListsDAO::DispCaixaFonte, "Rel_Disp_Caixa_Fonte.fr3", "frxCds_Padrao", nullptr},
        {"TRelInvestimentoDetalhadoController.doPrint", TForm::ComCompetencia,
         TTreasuryListsDAO::InvestimentoDetalhado, "Rel_Extrato_detalhe_Investimento.fr3",
         "frxCds_Padrao", nullptr},
        {"TRelControleEmpenhoBancoController.doPrint", TForm::ComCompetenciaMes2,
         TTreasuryListsDAO::ControleEmpenhoBanco, "Rel_ControleEmpenhoContaFonte.fr3",
         "frxCds_Padrao", nullptr},
        {"TRelPasepController.doPrint", TForm::ComCompetencia, TTreasuryListsDAO::Pasep,
         "DARF_PASEP.fr3", "CDS_Pasep", nullptr},
        {"TAvisoDebitoController.doPrint", TForm::SemCompetencia, TTreasuryListsDAO::AvisoDebito,
         "Rel_AvisoDebito.fr3", "frxCds_Padrao", nullptr},
        {"TRelExtratoPagtoDevidoController.doPrint", TForm::ComCompetencia,
         TTreasuryListsDAO::ExtratoPagtoDevido, "Rel_Extrato_pag_devido.fr3", "frxCds_Padrao",
         [](TReportPrint::TContext& AContext, const TFilterReport& AFilter) {
             AContext.Report.addVariable("sintetico",
                                         TFieldValue(AFilter.sintetico == 0 ? "1" : "0"));
         }},
    };
    return rows;
}

void Print(const TFlatReport& ARow, TLibFastReport& objReport, TReportParams& AReportParams) {
    TExecFrame::Print(objReport, AReportParams, [&ARow](TReportPrint::TContext& AContext) {
        const TPrologue p = Prologue(AContext.Params, ARow.Form);
        TFilterReport& f = AContext.Filter;
        auto query = ARow.Statement(f, p).Query(AContext.Connection);
        if (ARow.Variables)
            ARow.Variables(AContext, f);
        AContext.Report.AddDataSet(ARow.DataSet, query, true);
        return std::string(ARow.Template);
    });
}

}  // namespace TreasuryListsControllerDetail

void TBudgetTreasuryPairs::RegisterTreasuryLists() {
    using namespace TreasuryListsControllerDetail;
    for (const TFlatReport& row : Reports())
        TReportOperations::Register(
            row.Key, [&row](TLibFastReport& objReport, TReportParams& AReportParams) {
                Print(row, objReport, AReportParams);
            });
}
