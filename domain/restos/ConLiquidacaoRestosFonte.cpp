#include "domain/restos/ConLiquidacaoRestosFonte.hpp"

const std::vector<TEmpColumn>& TConLiquidacaoRestosFonte::Columns() {
    using T = TConLiquidacaoRestosFonte;
    using W = TEmpWrite;
    static const std::vector<TEmpColumn> columns = {
        EmpField(&T::Fanulado, "anulado", "anulado", W::ReadOnly),
        EmpField(&T::Fdesdobramento, "desdobramento", "desdobramento", W::AsIs),
        EmpField(&T::Fdestrec_codigo, "destrec_codigo", "destrecCodigo", W::Text),
        EmpField(&T::Fdresp_codigo, "dresp_codigo", "drespCodigo", W::AsIs),
        EmpField(&T::Fdrgrp_codigo, "drgrp_codigo", "drgrpCodigo", W::AsIs),
        EmpField(&T::Femp_ano, "emp_ano", "empAno", W::AsIs),
        EmpField(&T::Femp_n_empenho, "emp_n_empenho", "empNEmpenho", W::AsIs),
        EmpField(&T::Fent_codigo, "ent_codigo", "entCodigo", W::AsIs),
        EmpField(&T::Fexe_ano, "exe_ano", "exeAno", W::AsIs),
        EmpField(&T::Ffonte, "fonte", "fonte", W::AsIs),
        EmpField(&T::Fid, "id", "id", W::ReadOnly),
        EmpField(&T::Fiduso, "iduso", "iduso", W::AsIs),
        EmpField(&T::Fid_liquidacao, "id_liquidacao", "idLiquidacao", W::AsIs),
        EmpField(&T::Fliq_numero, "liq_numero", "liqNumero", W::AsIs),
        EmpField(&T::Fvalor, "valor", "valor", W::Amount),
        EmpField(&T::Fdescricao, "descricao", "fonteDescricao", W::ReadOnly),
        EmpField(&T::Fdesc_desdobramento, "desc_desdobramento", "descDesdobramento", W::ReadOnly),
        EmpField(&T::Fdresp_descricao, "dresp_descricao", "drespDescricao", W::ReadOnly),
        EmpField(&T::Fdestrec_descricao, "destrec_descricao", "destrecDescricao", W::ReadOnly)};
    return columns;
}

const TModelTable& TConLiquidacaoRestosFonte::ModelTable() {
    static const TModelTable table =
        EmpModelTable<TConLiquidacaoRestosFonte>("TConLiquidacaoRestosFonte", Columns());
    return table;
}
