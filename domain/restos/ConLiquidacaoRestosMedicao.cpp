#include "domain/restos/ConLiquidacaoRestosMedicao.hpp"

const std::vector<TEmpColumn>& TConLiquidacaoRestosMedicao::Columns() {
    using T = TConLiquidacaoRestosMedicao;
    using W = TEmpWrite;
    static const std::vector<TEmpColumn> columns = {
        EmpField(&T::Femp_ano, "emp_ano", "empAno", W::AsIs),
        EmpField(&T::Femp_n_empenho, "emp_n_empenho", "empNEmpenho", W::AsIs),
        EmpField(&T::Fent_codigo, "ent_codigo", "entCodigo", W::AsIs),
        EmpField(&T::Fexe_ano, "exe_ano", "exeAno", W::AsIs),
        EmpField(&T::Fid, "id", "id", W::ReadOnly),
        EmpField(&T::Fid_liquidacao, "id_liquidacao", "idLiquidacao", W::AsIs),
        EmpField(&T::Fid_medicao, "id_medicao", "idMedicao", W::AsIs),
        EmpField(&T::Fid_obra, "id_obra", "idObra", W::AsIs),
        EmpField(&T::Fliq_numero, "liq_numero", "liqNumero", W::AsIs),
        EmpField(&T::Fobra_ano, "obra_ano", "obraAno", W::AsIs),
        EmpField(&T::Fobra_medicao_ano, "obra_medicao_ano", "obraMedicaoAno", W::AsIs),
        EmpField(&T::Fobra_medicao_numero, "obra_medicao_numero", "obraMedicaoNumero", W::AsIs),
        EmpField(&T::Fobra_medicao_tipo, "obra_medicao_tipo", "obraMedicaoTipo", W::Text),
        EmpField(&T::Fobra_numero, "obra_numero", "obraNumero", W::AsIs)};
    return columns;
}

const TModelTable& TConLiquidacaoRestosMedicao::ModelTable() {
    static const TModelTable table =
        EmpModelTable<TConLiquidacaoRestosMedicao>("TConLiquidacaoRestosMedicao", Columns());
    return table;
}
