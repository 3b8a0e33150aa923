// The relation of extra-budget accounts (tag 203): the register of the entities' extra-budget
// accounts with their type and its kind (TORVANE_CONTAS_EXTRA: the entity's chart, or the account
// types for an entity that keeps none).
#include <string>

#include "framework/Ascii.hpp"
#include "reports/budget/BudgetPairs.hpp"
#include "reports/engine/FastReportPrintDAO.hpp"

std::shared_ptr<IDataSet> TRelRelacaoContaExtraDAO::getDatasetMaster() {
    TFilterReport& f = FRequest.Filter();
    const auto entities = TBudgetManagement::Entities(FRequest);
    TBudgetStatement s;
    s << "SELECT C.PNL_CODREDUZIDO, C.PNL_CODIGO_FORMATADO, C.PNL_DESCRICAO, T.TCE_CODIGO,"
         " T.TCE_DESCRICAO, " +
             TBudgetManagement::Caption(
                 "RETENCAO", "IIF(T.TCE_RETENCAO = 1, 1, IIF(T.TCE_DUODECIMO = 1, 2, 0))") +
             " RETENCAO, E.ENT_CODIGO, E.ENT_NOME"
             " FROM TORVANE_CONTAS_EXTRA C"
             " JOIN CON_TIPO_CONTA_EXTRA T ON (C.PNL_TIPO = T.TCE_CODIGO)"
             " JOIN CON_ENTIDADE E ON (E.ENT_CODIGO = C.ENT_CODIGO) WHERE ";
    s << (f.consolidado == 0 ? "C.ENT_CODIGO = " + s.Bind(FRequest.Entidade)
                             : std::string("C.ENT_CODIGO BETWEEN 1 AND 99"));
    s << " AND C.PNL_CODREDUZIDO BETWEEN " + s.Bind(TBudgetValues::Integer("conta1", f.conta1)) +
             " AND " + s.Bind(TBudgetValues::Integer("conta2", f.conta2)) +
             " AND E.ENT_CODIGO IN (" + s.List(entities) + ")";
    if (TAscii::Trim(f.anu_tipo) == "1")
        s << " AND COALESCE(C.INATIVAR_CONTA, 0) = 0";
    s << " ORDER BY E.ENT_CODIGO, T.TCE_CODIGO, T.TCE_DESCRICAO, C.PNL_CODIGO_FORMATADO,"
         " C.PNL_CODREDUZIDO, C.PNL_DESCRICAO";
    return s.Query(FRequest.Connection());
}

TBudgetPrint TReportRelRelacaoContaExtraController::doPrint(const TBudgetRequest& ARequest) {
    TFilterReport& f = ARequest.Filter();
    const std::string lista = f.consolidado == 0 ? "0" : f.strentidadesselecionadas;
    TRelRelacaoContaExtraDAO dao(ARequest);
    TBudgetPrint print;
    print.Template = "Rel_RelacaoContaExt.fr3";
    print.Variable("QUEBRA", f.quebra_relatorio);
    print.Query("frxDB_RelacaoContaExt", dao.getDatasetMaster());
    print.Query("frxDBDListaEntidadesConsol",
                TFastReportPrintDAO(ARequest.Connection()).getListaEntidadesConsol(lista));
    return print;
}
