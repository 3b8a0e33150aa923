#include "domain/commitments/ConPrevpag.hpp"

const std::vector<TEmpColumn>& TConPrevpag::Columns() {
    using T = TConPrevpag;
    using W = TEmpWrite;
    static const std::vector<TEmpColumn> columns = {
        EmpField(&T::Fdatamod, "datamod", W::Today),
        EmpField(&T::Fid, "id", W::ReadOnly),
        EmpField(&T::Fid_empenho, "id_empenho", W::AsIs),
        EmpField(&T::Fprev_ano, "prev_ano", W::AsIs),
        EmpField(&T::Fprev_codigo, "prev_codigo", W::AsIs),
        EmpField(&T::Fprev_data, "prev_data", W::Date),
        EmpField(&T::Fprev_emp, "prev_emp", W::AsIs),
        EmpField(&T::Fprev_ent, "prev_ent", W::AsIs),
        EmpField(&T::Fprev_valor, "prev_valor", W::Amount),
        EmpField(&T::Fusuario, "usuario", W::User)};
    return columns;
}

const std::vector<TEmpColumn>& TConEmpenhoReserva::Columns() {
    using T = TConEmpenhoReserva;
    using W = TEmpWrite;
    static const std::vector<TEmpColumn> columns = {
        EmpField(&T::Femp_n_empenho, "emp_n_empenho", W::AsIs),
        EmpField(&T::Fent_codigo, "ent_codigo", W::AsIs),
        EmpField(&T::Fexe_ano, "exe_ano", W::AsIs),
        EmpField(&T::Fid_empenho, "id_empenho", W::AsIs),
        EmpField(&T::Fsbl_bloqueado, "sbl_bloqueado", W::Text),
        EmpField(&T::Fsbl_codigo, "sbl_codigo", W::AsIs),
        EmpField(&T::Fvalor, "valor", W::Amount),
        EmpField(&T::Fid, "id", W::ReadOnly),
        EmpField(&T::Fid_bloqueado, "id_bloqueado", W::AsIs),
        EmpField(&T::Fnrcotacao, "nrcotacao", W::ReadOnly),
        EmpField(&T::Fsbl_data, "sbl_data", W::ReadOnly),
        EmpField(&T::Fsbl_historico, "sbl_historico", W::ReadOnly),
        EmpField(&T::Fdisponivel, "disponivel", W::ReadOnly),
        EmpField(&T::Fdesdobramento, "desdobramento", W::ReadOnly),
        EmpField(&T::Fdesc_desdobramento, "desc_desdobramento", W::ReadOnly)};
    return columns;
}
