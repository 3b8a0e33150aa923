/*
 * Ties each field of a funding-source row to its database column, its JSON name and the way a
 * write treats it. Columns holds that one list, and ModelTable builds the model's table from it,
 * so a field added to the struct takes part in neither until it is listed here.
 */
#include "domain/restos/ConEmpenhoRestosAnulacaoFon.hpp"

const std::vector<TEmpColumn>& TConEmpenhoRestosAnulacaoFon::Columns() {
    using T = TConEmpenhoRestosAnulacaoFon;
    using W = TEmpWrite;
    // Built on the first call and kept for the whole run, so the returned reference stays valid.
    // The four descriptions are ReadOnly because they belong to joined tables, and id because the
    // write does not supply it.
    static const std::vector<TEmpColumn> columns = {
        EmpField(&T::Fanu_codigo, "anu_codigo", "anuCodigo", W::AsIs),
        EmpField(&T::Femp_n_empenho, "emp_n_empenho", "empNEmpenho", W::AsIs),
        EmpField(&T::Fent_codigo, "ent_codigo", "entCodigo", W::AsIs),
        EmpField(&T::Fexe_ano, "exe_ano", "exeAno", W::AsIs),
        EmpField(&T::Femp_ano, "emp_ano", "empAno", W::AsIs),
        EmpField(&T::Fiduso, "iduso", "iduso", W::AsIs),
        EmpField(&T::Ffonte, "fonte", "fonte", W::AsIs),
        EmpField(&T::Fdesdobramento, "desdobramento", "desdobramento", W::AsIs),
        EmpField(&T::Fvalor_anulacao, "valor_anulacao", "valorAnulacao", W::Amount),
        EmpField(&T::Fdrgrp_codigo, "drgrp_codigo", "drgrpCodigo", W::AsIs),
        EmpField(&T::Fdresp_codigo, "dresp_codigo", "drespCodigo", W::AsIs),
        EmpField(&T::Fdestrec_codigo, "destrec_codigo", "destrecCodigo", W::Text),
        EmpField(&T::Fid_empenhoanul, "id_empenhoanul", "idEmpenhoanul", W::AsIs),
        EmpField(&T::Fvalor_anulproc, "valor_anulproc", "valorAnulproc", W::Amount),
        EmpField(&T::Fvalor_anulnproc, "valor_anulnproc", "valorAnulnproc", W::Amount),
        EmpField(&T::Fid, "id", "id", W::ReadOnly),
        EmpField(&T::Fdresp_descricao, "dresp_descricao", "drespDescricao", W::ReadOnly),
        EmpField(&T::Fdescricao, "descricao", "descricao", W::ReadOnly),
        EmpField(&T::Fdesc_desdobramento, "desc_desdobramento", "descDesdobramento", W::ReadOnly),
        EmpField(&T::Fdestrec_descricao, "destrec_descricao", "destrecDescricao", W::ReadOnly)};
    return columns;
}

const TModelTable& TConEmpenhoRestosAnulacaoFon::ModelTable() {
    // Columns() runs while this static is being initialised, so it must not call ModelTable()
    // back.
    static const TModelTable table = EmpModelTable<TConEmpenhoRestosAnulacaoFon>("TConEmpenhoRestosAnulacaoFon", Columns());
    return table;
}
