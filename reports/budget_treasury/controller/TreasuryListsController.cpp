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
    TPrintTags Tags;     // the tags the list prints
    TForm Form;          // the headers the prologue requires
    TBuilder Statement;
    const char* Template;
    const char* DataSet;
    TVariables Variables;
};

const std::vector<TFlatReport>& Reports() {
    static const std::vector<TFlatReport> rows = {
        {TPrintTags{201}, TForm::ComCompetencia, TTreasuryListsDAO::ContaCorrente,
         "RelContaCorrente.fr3", "frxDBContaCorrente",
         [](TReportPrint::TContext& AContext, const TFilterReport&) {
             AContext.Report.addVariable("Str_Titulo_Relatorio",
                                         TFieldValue("Relação de Conta-Correntes"));
         }},
        {TPrintTags{124}, TForm::SemCompetencia, TTreasuryListsDAO::ContasEncerradas,
         "contas_encerradas.fr3", "frxCds_Padrao", nullptr},
        {TPrintTags{90}, TForm::SemCompetencia, TTreasuryListsDAO::Transferencias,
         "Relacao_Transferencias.fr3", "CDS_Transferencia_Financeira", nullptr},
        {TPrintTags{239}, TForm::ComCompetencia, TTreasuryListsDAO::Cheques, "Rel_cheque.fr3",
         "frxCds_Padrao", nullptr},
        {TPrintTags{206}, TForm::ComCompetencia, TTreasuryListsDAO::PrestacaoContasDoc,
         "Rel_PrestacaoContasDoc.fr3", "frxDBPrestacao", nullptr},
        {TPrintTags{361}, TForm::ComCompetencia, TTreasuryListsDAO::SaldoFinanceiroFonte,
         "Rel_Saldo_Financeiro_Fonte.fr3", "frxCds_Padrao", nullptr},
        {TPrintTags{389}, TForm::ComCompetenciaMes2, TTreasuryListsDAO::DispCaixaFonte,
         "Rel_Disp_Caixa_Fonte.fr3", "frxCds_Padrao", nullptr},
        {TPrintTags{401}, TForm::ComCompetencia, TTreasuryListsDAO::InvestimentoDetalhado,
         "Rel_Extrato_detalhe_Investimento.fr3", "frxCds_Padrao", nullptr},
        {TPrintTags{421}, TForm::ComCompetenciaMes2, TTreasuryListsDAO::ControleEmpenhoBanco,
         "Rel_ControleEmpenhoContaFonte.fr3", "frxCds_Padrao", nullptr},
        {TPrintTags{88}, TForm::ComCompetencia, TTreasuryListsDAO::Pasep, "DARF_PASEP.fr3",
         "CDS_Pasep", nullptr},
        {TPrintTags{353}, TForm::SemCompetencia, TTreasuryListsDAO::AvisoDebito,
         "Rel_AvisoDebito.fr3", "frxCds_Padrao", nullptr},
        {TPrintTags{381}, TForm::ComCompetencia, TTreasuryListsDAO::ExtratoPagtoDevido,
         "Rel_Extrato_pag_devido.fr3", "frxCds_Padrao",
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
            row.Tags, [&row](TLibFastReport& objReport, TReportParams& AReportParams) {
                Print(row, objReport, AReportParams);
            });
}
