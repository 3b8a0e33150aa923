#include "domain/liquidation/ConFolha.hpp"

const std::vector<TEmpColumn>& TConFolha::Columns() {
    using T = TConFolha;
    using W = TEmpWrite;
    static const std::vector<TEmpColumn> columns = {
        EmpField(&T::Fdatamod, "datamod", "datamod", W::Today),
        EmpField(&T::Femp_n_empenho, "emp_n_empenho", "empNEmpenho", W::AsIs),
        EmpField(&T::Fent_codigo, "ent_codigo", "entCodigo", W::AsIs),
        EmpField(&T::Fexe_ano, "exe_ano", "exeAno", W::AsIs),
        EmpField(&T::Ffol_codigo, "fol_codigo", "folCodigo", W::AsIs),
        EmpField(&T::Ffol_descricao, "fol_descricao", "folDescricao", W::Text),
        EmpField(&T::Ffol_mes, "fol_mes", "folMes", W::AsIs),
        EmpField(&T::Ffol_qtd_func, "fol_qtd_func", "folQtdFunc", W::AsIs),
        EmpField(&T::Ffol_valor_bruto, "fol_valor_bruto", "folValorBruto", W::Amount),
        EmpField(&T::Ffol_valor_liquido, "fol_valor_liquido", "folValorLiquido", W::Amount),
        EmpField(&T::Ffpgto_numsequencial, "fpgto_numsequencial", "fpgtoNumsequencial", W::AsIs),
        EmpField(&T::Ffpgto_valordescontos, "fpgto_valordescontos", "fpgtoValordescontos",
                 W::Amount),
        EmpField(&T::Fid, "id", "id", W::ReadOnly),
        EmpField(&T::Fid_liquidacao, "id_liquidacao", "idLiquidacao", W::AsIs),
        EmpField(&T::Fliq_numero, "liq_numero", "liqNumero", W::AsIs),
        EmpField(&T::Forg_codigo, "org_codigo", "orgCodigo", W::Text),
        EmpField(&T::Funi_codigo, "uni_codigo", "uniCodigo", W::Text),
        EmpField(&T::Fusuario, "usuario", "usuario", W::User),
        EmpField(&T::Fid_empenho, "id_empenho", "idEmpenho", W::AsIs)};
    return columns;
}

const TModelTable& TConFolha::ModelTable() {
    static const TModelTable table = EmpModelTable<TConFolha>("TConFolha", Columns());
    return table;
}
