/*
 * Maps each member of the link record to its table column, together with the mode that governs how
 * a save writes it. Columns() holds that list, and ModelTable() builds the model's table from the
 * same list, so a member added to the one appears in the other. The DAO hands Columns() to its
 * prepare step on every save and afterwards overrides the few columns whose value depends on the
 * kind of link or on the write.
 */
#include "domain/revenue/ConLancMovExtraVinc.hpp"

// From mov_historicopag on, the names are results of the list query's joins and expressions, not
// columns of the link row itself. They have to stay ReadOnly, and each must keep the alias the
// query gives it.
const std::vector<TEmpColumn>& TConLancMovExtraVinc::Columns() {
    using T = TConLancMovExtraVinc;
    using W = TEmpWrite;
    // The receipt columns and ID_NOTA depend on the kind of link and SEQUENCIA on the write:
    // the data access sets their values itself.
    static const std::vector<TEmpColumn> columns = {
        EmpField(&T::Fdesdobramento_fonte, "desdobramento_fonte", W::AsIs),
        EmpField(&T::Fdestrec_codigo, "destrec_codigo", W::Text),
        EmpField(&T::Fdresp_codigo, "dresp_codigo", W::AsIs),
        EmpField(&T::Fdrgrp_codigo, "drgrp_codigo", W::AsIs),
        EmpField(&T::Fent_codigo_ext, "ent_codigo_ext", W::AsIs),
        EmpField(&T::Fent_codigo_rec, "ent_codigo_rec", W::AsIs),
        EmpField(&T::Fexe_ano_ext, "exe_ano_ext", W::AsIs),
        EmpField(&T::Fexe_ano_rec, "exe_ano_rec", W::AsIs),
        EmpField(&T::Ffonte_iduso, "fonte_iduso", W::AsIs),
        EmpField(&T::Ffonte_recursos, "fonte_recursos", W::Text),
        EmpField(&T::Fid, "id", W::ReadOnly),
        EmpField(&T::Fid_movnlancext, "id_movnlancext", W::AsIs),
        EmpField(&T::Fid_movnlancrec, "id_movnlancrec", W::NullBelow1),
        EmpField(&T::Fid_nota, "id_nota", W::AsIs),
        EmpField(&T::Fmov_nlanc_ext, "mov_nlanc_ext", W::AsIs),
        EmpField(&T::Fmov_nlanc_rec, "mov_nlanc_rec", W::AsIs),
        EmpField(&T::Fmov_valor, "mov_valor", W::Amount),
        EmpField(&T::Fmov_valor_anulado, "mov_valor_anulado", W::Amount),
        EmpField(&T::Fpln_codigo, "pln_codigo", W::AsIs),
        EmpField(&T::Fsequencia, "sequencia", W::AsIs),
        EmpField(&T::Ftce_codigo, "tce_codigo", W::AsIs),
        EmpField(&T::Fmov_historicopag, "mov_historicopag", W::ReadOnly),
        EmpField(&T::Fmov_datapag, "mov_datapag", W::ReadOnly),
        EmpField(&T::Ffonte_recursospag, "fonte_recursospag", W::ReadOnly),
        EmpField(&T::Fmov_historicorec, "mov_historicorec", W::ReadOnly),
        EmpField(&T::Fcoc_codigo, "coc_codigo", W::ReadOnly),
        EmpField(&T::Fop_numero, "op_numero", W::ReadOnly),
        EmpField(&T::Fvalor_disponivel, "valor_disponivel", W::ReadOnly)};
    return columns;
}

const TModelTable& TConLancMovExtraVinc::ModelTable() {
    // Built on the first call and kept until the program ends, so callers may hold on to the
    // reference. Initialisation of a local static runs once even when several threads arrive
    // together.
    static const TModelTable table =
        EmpModelTable<TConLancMovExtraVinc>("TConLancMovExtraVinc", Columns());
    return table;
}
