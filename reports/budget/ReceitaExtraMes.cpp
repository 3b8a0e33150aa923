// The extra-budget revenue of the month (tag 12): the receipts of the extra-budget accounts in
// the period, for one entity or consolidated, with or without each receipt's lines.
#include <string>

#include "framework/Ascii.hpp"
#include "reports/budget/BudgetPairs.hpp"
#include "reports/engine/FastReportPrintDAO.hpp"

std::shared_ptr<IDataSet> TRelReceitaExtraMesDAO::getDatasetMaster() {
    TFilterReport& f = FRequest.Filter();
    // The list reaches the procedure normalised: a blank beside a comma would hide an entity.
    const auto entities = TBudgetManagement::Entities(FRequest);
    const bool fonte = TAscii::Trim(f.separarfonterecursos) == "S";
    TBudgetStatement s;
    s << "SELECT * FROM " +
             s.Call(
                 fonte ? "CON_SEL_RECEITA_EXTRA_MES_FONTE" : "CON_SEL_RECEITA_EXTRA_MES",
                 {FRequest.Entidade, FRequest.Exercicio, TBudgetValues::Integer("conta1", f.conta1),
                  TBudgetValues::Integer("conta2", f.conta2), TBudgetValues::Date(f.data_inicial),
                  TBudgetValues::Date(f.data_final), f.consolidado,
                  TBudgetValues::Delimited(entities)});
    return s.Query(FRequest.Connection());
}

TBudgetPrint TReportRelReceitaExtraMesController::doPrint(const TBudgetRequest& ARequest) {
    TFilterReport& f = ARequest.Filter();
    const std::string lista = f.consolidado == 0 ? "0" : f.strentidadesselecionadas;
    TRelReceitaExtraMesDAO dao(ARequest);
    TBudgetPrint print;
    auto receitas = dao.getDatasetMaster();
    auto entidades = TFastReportPrintDAO(ARequest.Connection()).getListaEntidadesConsol(lista);
    const bool lancamentos = f.nlanc == 1;
    print.Template = f.consolidado == 0
                         ? (lancamentos ? "Receita_extra_mes.fr3" : "Receita_extra_mes2.fr3")
                         : (lancamentos ? "Receita_extra_mesc.fr3" : "Receita_extra_mes2c.fr3");
    print.Variable("SEPARA_FONTE", f.separarfonterecursos);
    print.Query("ClntDS_receita_extra_mes", receitas);
    print.Query("frxDBDListaEntidadesConsol", entidades);
    return print;
}
