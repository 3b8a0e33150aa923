#include "domain/liquidation/ConRescisao.hpp"

const std::vector<TEmpColumn>& TConRescisao::Columns() {
    using T = TConRescisao;
    using W = TEmpWrite;
    static const std::vector<TEmpColumn> columns = {
        EmpField(&T::Fdatamod, "datamod", "datamod", W::Today),
        EmpField(&T::Femp_n_empenho, "emp_n_empenho", "empNEmpenho", W::AsIs),
        EmpField(&T::Fent_codigo, "ent_codigo", "entCodigo", W::AsIs),
        EmpField(&T::Fexe_ano, "exe_ano", "exeAno", W::AsIs),
        EmpField(&T::Fid, "id", "id", W::ReadOnly),
        EmpField(&T::Fid_liquidacao, "id_liquidacao", "idLiquidacao", W::AsIs),
        EmpField(&T::Fliq_numero, "liq_numero", "liqNumero", W::AsIs),
        EmpField(&T::Forg_codigo, "org_codigo", "orgCodigo", W::Text),
        EmpField(&T::Fpess_matricula, "pess_matricula", "pessMatricula", W::AsIs),
        EmpField(&T::Fres_dt_pgto, "res_dt_pgto", "resDtPgto", W::Date),
        EmpField(&T::Fres_valor_bruto, "res_valor_bruto", "resValorBruto", W::Amount),
        EmpField(&T::Fres_valor_liquido, "res_valor_liquido", "resValorLiquido", W::Amount),
        EmpField(&T::Frpess_valordesconto, "rpess_valordesconto", "rpessValordesconto", W::Amount),
        EmpField(&T::Funi_codigo, "uni_codigo", "uniCodigo", W::Text),
        EmpField(&T::Fusuario, "usuario", "usuario", W::User),
        EmpField(&T::Fid_empenho, "id_empenho", "idEmpenho", W::AsIs)};
    return columns;
}

const TModelTable& TConRescisao::ModelTable() {
    static const TModelTable table = EmpModelTable<TConRescisao>("TConRescisao", Columns());
    return table;
}
