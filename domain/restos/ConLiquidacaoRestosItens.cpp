#include "domain/restos/ConLiquidacaoRestosItens.hpp"

const std::vector<TEmpColumn>& TConLiquidacaoRestosItens::Columns() {
    using T = TConLiquidacaoRestosItens;
    using W = TEmpWrite;
    static const std::vector<TEmpColumn> columns = {
        EmpField(&T::Fdatamod, "datamod", "datamod", W::Today),
        EmpField(&T::Fdesd_desdobramento, "desd_desdobramento", "desdDesdobramento", W::Text),
        EmpField(&T::Fdesd_elemento, "desd_elemento", "desdElemento", W::Text),
        EmpField(&T::Fdesd_subelemento, "desd_subelemento", "desdSubelemento", W::Text),
        EmpField(&T::Femp_ano, "emp_ano", "empAno", W::AsIs),
        EmpField(&T::Femp_n_empenho, "emp_n_empenho", "empNEmpenho", W::AsIs),
        EmpField(&T::Fent_codigo, "ent_codigo", "entCodigo", W::AsIs),
        EmpField(&T::Fexe_ano, "exe_ano", "exeAno", W::AsIs),
        EmpField(&T::Fid, "id", "id", W::ReadOnly),
        EmpField(&T::Fid_liquidacao, "id_liquidacao", "idLiquidacao", W::AsIs),
        EmpField(&T::Filiq_codigo, "iliq_codigo", "iliqCodigo", W::AsIs),
        EmpField(&T::Filiq_quantidade, "iliq_quantidade", "iliqQuantidade", W::Amount),
        EmpField(&T::Filiq_uni_medida, "iliq_uni_medida", "iliqUniMedida", W::AsIs),
        EmpField(&T::Filiq_valor, "iliq_valor", "iliqValor", W::Amount),
        EmpField(&T::Fliq_numero, "liq_numero", "liqNumero", W::AsIs),
        EmpField(&T::Flvr_razao_financeiro, "lvr_razao_financeiro", "lvrRazaoFinanceiro", W::AsIs),
        EmpField(&T::Fusuario, "usuario", "usuario", W::User)};
    return columns;
}

const TModelTable& TConLiquidacaoRestosItens::ModelTable() {
    static const TModelTable table =
        EmpModelTable<TConLiquidacaoRestosItens>("TConLiquidacaoRestosItens", Columns());
    return table;
}
