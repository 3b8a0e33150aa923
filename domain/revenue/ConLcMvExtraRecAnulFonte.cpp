/*
 * Maps the members of an annulment source row to their columns and says how a save writes each
 * one. ModelTable builds the model's description from that same column list, so a member added to
 * the list reaches both uses.
 */
#include "domain/revenue/ConLcMvExtraRecAnulFonte.hpp"

// The descriptions are ReadOnly because the list query joins them from other tables; writing them
// would name columns that this table's rows do not own.
const std::vector<TEmpColumn>& TConLcMvExtraRecAnulFonte::Columns() {
    using T = TConLcMvExtraRecAnulFonte;
    using W = TEmpWrite;
    // The receipt's keys and SEQ are set by the annulment save; ID is the database's.
    static const std::vector<TEmpColumn> columns = {
        EmpField(&T::Fconta, "conta", W::AsIs),
        EmpField(&T::Fdesdobramento_fonte, "desdobramento_fonte", W::AsIs),
        EmpField(&T::Fdestrec_codigo, "destrec_codigo", W::Text),
        EmpField(&T::Fdresp_codigo, "dresp_codigo", W::AsIs),
        EmpField(&T::Fdrgrp_codigo, "drgrp_codigo", W::AsIs),
        EmpField(&T::Fent_codigo, "ent_codigo", W::AsIs),
        EmpField(&T::Fexe_ano, "exe_ano", W::AsIs),
        EmpField(&T::Ffonte_recursos, "fonte_recursos", W::AsIs),
        EmpField(&T::Fid, "id", W::ReadOnly),
        EmpField(&T::Fiduso, "iduso", W::AsIs),
        EmpField(&T::Fid_movnlanc, "id_movnlanc", W::AsIs),
        EmpField(&T::Fmov_nlanc, "mov_nlanc", W::AsIs),
        EmpField(&T::Fseq, "seq", W::AsIs),
        EmpField(&T::Fvalor_anulado, "valor_anulado", W::Amount),
        EmpField(&T::Fdresp_descricao, "dresp_descricao", W::ReadOnly),
        EmpField(&T::Fcoc_descricao, "coc_descricao", W::ReadOnly),
        EmpField(&T::Fdesc_desdobramento, "desc_desdobramento", W::ReadOnly),
        EmpField(&T::Fdestrec_descricao, "destrec_descricao", W::ReadOnly),
        EmpField(&T::Ffonte_descricao, "fonte_descricao", W::ReadOnly)};
    return columns;
}

// Built once, on the first call, and shared afterwards; the returned reference stays valid until
// the program ends.
const TModelTable& TConLcMvExtraRecAnulFonte::ModelTable() {
    static const TModelTable table =
        EmpModelTable<TConLcMvExtraRecAnulFonte>("TConLcMvExtraRecAnulFonte", Columns());
    return table;
}
