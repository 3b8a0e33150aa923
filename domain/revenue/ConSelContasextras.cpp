/*
 * Ties the fields of an extra-budget account row to their column names and hands the result out as
 * a model table. Columns() holds the one list of pairs and ModelTable() is built from it, so a
 * field added to the struct stays outside the table until it is listed there.
 */
#include "domain/revenue/ConSelContasextras.hpp"

const std::vector<TEmpColumn>& TConSelContasextras::Columns() {
    using T = TConSelContasextras;
    using W = TEmpWrite;
    // Built on the first call and kept for the life of the program, so the returned reference
    // stays valid. data_inativacao is the one entry marked as a date; the others are marked read
    // only.
    static const std::vector<TEmpColumn> columns = {
        EmpField(&T::Fdata_inativacao, "data_inativacao", W::Date),
        EmpField(&T::Fdescricao, "descricao", W::ReadOnly),
        EmpField(&T::Fdescricao_grupo, "descricao_grupo", W::ReadOnly),
        EmpField(&T::Fentidade, "entidade", W::ReadOnly),
        EmpField(&T::Fgrupo, "grupo", W::ReadOnly),
        EmpField(&T::Finativar_conta, "inativar_conta", W::ReadOnly),
        EmpField(&T::Fordem, "ordem", W::ReadOnly),
        EmpField(&T::Fpcasp_codigo, "pcasp_codigo", W::ReadOnly),
        EmpField(&T::Fpln_cod_tce_mt, "pln_cod_tce_mt", W::ReadOnly),
        EmpField(&T::Fpnl_codigo_formatado, "pnl_codigo_formatado", W::ReadOnly),
        EmpField(&T::Fpnl_codreduzido, "pnl_codreduzido", W::ReadOnly),
        EmpField(&T::Fpnl_consolidado, "pnl_consolidado", W::ReadOnly),
        EmpField(&T::Fpnl_tipo, "pnl_tipo", W::ReadOnly),
        EmpField(&T::Fpnl_tipo_sicom, "pnl_tipo_sicom", W::ReadOnly),
        EmpField(&T::Ftce_duodecimo, "tce_duodecimo", W::ReadOnly),
        EmpField(&T::Ftce_obrig_patr, "tce_obrig_patr", W::ReadOnly),
        EmpField(&T::Ftipo_conta_corrente, "tipo_conta_corrente", W::ReadOnly)};
    return columns;
}

const TModelTable& TConSelContasextras::ModelTable() {
    static const TModelTable table = EmpModelTable<TConSelContasextras>("TConSelContasextras",
                                                                        Columns());
    return table;
}
