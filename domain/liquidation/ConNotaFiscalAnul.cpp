#include "domain/liquidation/ConNotaFiscalAnul.hpp"

const std::vector<TEmpColumn>& TConNotaFiscalAnul::Columns() {
    using T = TConNotaFiscalAnul;
    using W = TEmpWrite;
    static const std::vector<TEmpColumn> columns = {
        EmpField(&T::Femp_n_empenho, "emp_n_empenho", "empNEmpenho", W::AsIs),
        EmpField(&T::Fent_codigo, "ent_codigo", "entCodigo", W::AsIs),
        EmpField(&T::Fexe_ano, "exe_ano", "exeAno", W::AsIs),
        EmpField(&T::Fid, "id", "id", W::ReadOnly),
        EmpField(&T::Fid_liquidacaoanul, "id_liquidacaoanul", "idLiquidacaoanul", W::AsIs),
        EmpField(&T::Flanu_codigo, "lanu_codigo", "lanuCodigo", W::AsIs),
        EmpField(&T::Fliq_numero, "liq_numero", "liqNumero", W::AsIs),
        EmpField(&T::Fnota_valor_anul, "nota_valor_anul", "notaValorAnul", W::Amount),
        EmpField(&T::Fnot_numero, "not_numero", "notNumero", W::Text),
        EmpField(&T::Fnot_serie, "not_serie", "notSerie", W::Text),
        EmpField(&T::Fnot_objeto, "not_objeto", "notObjeto", W::ReadOnly),
        EmpField(&T::Fvalor_disponivel, "valor_disponivel", "valorDisponivel", W::ReadOnly),
        EmpField(&T::Fnot_data, "not_data", "notData", W::ReadOnly),
        EmpField(&T::Fnot_valor_nota, "not_valor_nota", "notValorNota", W::ReadOnly),
        // Written by the DAO as the whole number it holds.
        EmpField(&T::Fid_notafiscal, "id_notafiscal", "idnotafiscal", W::ReadOnly)};
    return columns;
}

const TModelTable& TConNotaFiscalAnul::ModelTable() {
    static const TModelTable table =
        EmpModelTable<TConNotaFiscalAnul>("TConNotaFiscalAnul", Columns());
    return table;
}
