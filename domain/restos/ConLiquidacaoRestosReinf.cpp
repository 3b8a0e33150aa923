#include "domain/restos/ConLiquidacaoRestosReinf.hpp"

const std::vector<TEmpColumn>& TConLiquidacaoRestosReinf::Columns() {
    using T = TConLiquidacaoRestosReinf;
    using W = TEmpWrite;
    static const std::vector<TEmpColumn> columns = {
        EmpField(&T::Fcre_codigo, "cre_codigo", "creCodigo", W::AsIs),
        EmpField(&T::Femp_ano, "emp_ano", "empAno", W::AsIs),
        EmpField(&T::Femp_n_empenho, "emp_n_empenho", "empNEmpenho", W::AsIs),
        EmpField(&T::Fent_codigo, "ent_codigo", "entCodigo", W::AsIs),
        EmpField(&T::Feve_nrrecibo, "eve_nrrecibo", "eveNrrecibo", W::Text),
        EmpField(&T::Fexe_ano, "exe_ano", "exeAno", W::AsIs),
        EmpField(&T::Fid, "id", "id", W::ReadOnly),
        EmpField(&T::Fid_liquidacao, "id_liquidacao", "idLiquidacao", W::AsIs),
        EmpField(&T::Fid_natureza, "id_natureza", "idNatureza", W::AsIs),
        EmpField(&T::Fid_reinf4000, "id_reinf4000", "idReinf4000", W::NullBelow1),
        EmpField(&T::Fjudicial, "judicial", "judicial", W::TextKept),
        EmpField(&T::Fliq_numero, "liq_numero", "liqNumero", W::AsIs),
        EmpField(&T::Fobservacao, "observacao", "observacao", W::Text),
        EmpField(&T::Fstatus, "status", "status", W::NullBelow1),
        EmpField(&T::Fvlrbaseir, "vlrbaseir", "vlrbaseir", W::Amount),
        EmpField(&T::Fvlrir, "vlrir", "vlrir", W::Amount)};
    return columns;
}

const TModelTable& TConLiquidacaoRestosReinf::ModelTable() {
    static const TModelTable table =
        EmpModelTable<TConLiquidacaoRestosReinf>("TConLiquidacaoRestosReinf", Columns());
    return table;
}
