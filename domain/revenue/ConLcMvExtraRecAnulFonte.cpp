#include "domain/revenue/ConLcMvExtraRecAnulFonte.hpp"

const std::vector<TEmpColumn>& TConLcMvExtraRecAnulFonte::Columns() {
    using T = TConLcMvExtraRecAnulFonte;
    using W = TEmpWrite;
    // The receipt's keys and SEQ are set by the annulment save; ID is the database's.
    static const std::vector<TEmpColumn> columns = {
        EmpField(&T::Fconta, "conta", "conta", W::AsIs),
        EmpField(&T::Fdesdobramento_fonte, "desdobramento_fonte", "desdobramentoFonte", W::AsIs),
        EmpField(&T::Fdestrec_codigo, "destrec_codigo", "destrecCodigo", W::Text),
        EmpField(&T::Fdresp_codigo, "dresp_codigo", "drespCodigo", W::AsIs),
        EmpField(&T::Fdrgrp_codigo, "drgrp_codigo", "drgrpCodigo", W::AsIs),
        EmpField(&T::Fent_codigo, "ent_codigo", "entCodigo", W::AsIs),
        EmpField(&T::Fexe_ano, "exe_ano", "exeAno", W::AsIs),
        EmpField(&T::Ffonte_recursos, "fonte_recursos", "fonteRecursos", W::AsIs),
        EmpField(&T::Fid, "id", "id", W::ReadOnly),
        EmpField(&T::Fiduso, "iduso", "iduso", W::AsIs),
        EmpField(&T::Fid_movnlanc, "id_movnlanc", "idMovnlanc", W::AsIs),
        EmpField(&T::Fmov_nlanc, "mov_nlanc", "movNlanc", W::AsIs),
        EmpField(&T::Fseq, "seq", "seq", W::AsIs),
        EmpField(&T::Fvalor_anulado, "valor_anulado", "valorAnulado", W::Amount),
        EmpField(&T::Fdresp_descricao, "dresp_descricao", "drespDescricao", W::ReadOnly),
        EmpField(&T::Fcoc_descricao, "coc_descricao", "cocDescricao", W::ReadOnly),
        EmpField(&T::Fdesc_desdobramento, "desc_desdobramento", "descDesdobramento",
                 W::ReadOnly),
        EmpField(&T::Fdestrec_descricao, "destrec_descricao", "destrecDescricao", W::ReadOnly),
        EmpField(&T::Ffonte_descricao, "fonte_descricao", "fonteDescricao", W::ReadOnly)};
    return columns;
}

const TModelTable& TConLcMvExtraRecAnulFonte::ModelTable() {
    static const TModelTable table =
        EmpModelTable<TConLcMvExtraRecAnulFonte>("TConLcMvExtraRecAnulFonte", Columns());
    return table;
}
