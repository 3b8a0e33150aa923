/*
 * Describes a funding source once, as a list tying each field to its column, its JSON name and its
 * write rule, and derives the model table from that list. A field left out of the list is
 * therefore missing from the table too. Both are built on first use and kept for the life of the
 * program.
 */
#include "domain/restos/ConEmpenhoRestosFonte.hpp"

// Column and JSON name can differ: "descricao" travels as "fonteDescricao", so a filter or body
// uses the latter while SQL uses the former. Callers get a reference to the one shared list.
const std::vector<TEmpColumn>& TConEmpenhoRestosFonte::Columns() {
    using T = TConEmpenhoRestosFonte;
    using W = TEmpWrite;
    // In the order of the upsert's columns; the key and descriptions are read only.
    static const std::vector<TEmpColumn> columns = {
        EmpField(&T::Femp_n_empenho, "emp_n_empenho", "empNEmpenho", W::AsIs),
        EmpField(&T::Fexe_ano, "exe_ano", "exeAno", W::AsIs),
        EmpField(&T::Femp_ano, "emp_ano", "empAno", W::AsIs),
        EmpField(&T::Fent_codigo, "ent_codigo", "entCodigo", W::AsIs),
        EmpField(&T::Fiduso, "iduso", "iduso", W::AsIs),
        EmpField(&T::Ffonte, "fonte", "fonte", W::AsIs),
        EmpField(&T::Fdesdobramento, "desdobramento", "desdobramento", W::AsIs),
        EmpField(&T::Fvalor, "valor", "valor", W::Amount),
        EmpField(&T::Fprocessado, "processado", "processado", W::Amount),
        EmpField(&T::Fanulado, "anulado", "anulado", W::Amount),
        EmpField(&T::Fliquidado, "liquidado", "liquidado", W::Amount),
        EmpField(&T::Fpago, "pago", "pago", W::Amount),
        EmpField(&T::Fdrgrp_codigo, "drgrp_codigo", "drgrpCodigo", W::NullBelow1),
        EmpField(&T::Fdresp_codigo, "dresp_codigo", "drespCodigo", W::NullBelow1),
        EmpField(&T::Fdestrec_codigo, "destrec_codigo", "destrecCodigo", W::Text),
        EmpField(&T::Fid_empenho, "id_empenho", "idEmpenho", W::AsIs),
        EmpField(&T::Fid, "id", "id", W::ReadOnly),
        EmpField(&T::Fdescricao, "descricao", "fonteDescricao", W::ReadOnly),
        EmpField(&T::Fdesc_desdobramento, "desc_desdobramento", "descDesdobramento",
                 W::ReadOnly),
        EmpField(&T::Fdresp_descricao, "dresp_descricao", "drespDescricao", W::ReadOnly),
        EmpField(&T::Fdestrec_descricao, "destrec_descricao", "destrecDescricao", W::ReadOnly)};
    return columns;
}

const TModelTable& TConEmpenhoRestosFonte::ModelTable() {
    // Calls Columns() while it is being initialised, so the list is complete before the table is
    // made from it.
    static const TModelTable table =
        EmpModelTable<TConEmpenhoRestosFonte>("TConEmpenhoRestosFonte", Columns());
    return table;
}
