/*
 * Ties each member of TConOp to its column, its JSON name and the way a save writes it; TConOpDAO
 * hands this table to TEmpRecords::Prepare when it stores an order.
 */
#include "domain/payments/ConOp.hpp"

const std::vector<TEmpColumn>& TConOp::Columns() {
    using T = TConOp;
    using W = TEmpWrite;
    // Built on the first call and shared by reference afterwards; C++ runs this initialisation
    // once even when several threads arrive together.
    static const std::vector<TEmpColumn> columns = {
        EmpField(&T::Fdatamod, "datamod", "datamod", W::Today),
        EmpField(&T::Femp_ano, "emp_ano", "empAno", W::AsIs),
        EmpField(&T::Femp_n_numero, "emp_n_numero", "empNNumero", W::AsIs),
        EmpField(&T::Fent_codigo, "ent_codigo", "entCodigo", W::AsIs),
        EmpField(&T::Fexe_ano, "exe_ano", "exeAno", W::AsIs),
        EmpField(&T::Fid, "id", "id", W::ReadOnly),
        EmpField(&T::Fliq_numero, "liq_numero", "liqNumero", W::AsIs),
        EmpField(&T::Fop_numero, "op_numero", "opNumero", W::AsIs),
        EmpField(&T::Fop_tipo, "op_tipo", "opTipo", W::AsIs),
        EmpField(&T::Fpag_numero, "pag_numero", "pagNumero", W::AsIs),
        EmpField(&T::Fpess_matricula, "pess_matricula", "pessMatricula", W::AsIs),
        EmpField(&T::Fusuario, "usuario", "usuario", W::User)};
    return columns;
}
