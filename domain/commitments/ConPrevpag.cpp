#include "domain/commitments/ConPrevpag.hpp"

const std::vector<TEmpColumn>& TConPrevpag::Columns() {
    using T = TConPrevpag;
    using W = TEmpWrite;
    static const std::vector<TEmpColumn> columns = {
        EmpField(&T::Fdatamod, "datamod", "datamod", W::Today),
        EmpField(&T::Fid, "id", "id", W::ReadOnly),
        EmpField(&T::Fid_empenho, "id_empenho", "idEmpenho", W::AsIs),
        EmpField(&T::Fprev_ano, "prev_ano", "prevAno", W::AsIs),
        EmpField(&T::Fprev_codigo, "prev_codigo", "prevCodigo", W::AsIs),
        EmpField(&T::Fprev_data, "prev_data", "prevData", W::Date),
        EmpField(&T::Fprev_emp, "prev_emp", "prevEmp", W::AsIs),
        EmpField(&T::Fprev_ent, "prev_ent", "prevEnt", W::AsIs),
        EmpField(&T::Fprev_valor, "prev_valor", "prevValor", W::Amount),
        EmpField(&T::Fusuario, "usuario", "usuario", W::User)};
    return columns;
}

const std::vector<TEmpColumn>& TConEmpenhoReserva::Columns() {
    using T = TConEmpenhoReserva;
    using W = TEmpWrite;
    static const std::vector<TEmpColumn> columns = {
        EmpField(&T::Femp_n_empenho, "emp_n_empenho", "empNEmpenho", W::AsIs),
        EmpField(&T::Fent_codigo, "ent_codigo", "entCodigo", W::AsIs),
        EmpField(&T::Fexe_ano, "exe_ano", "exeAno", W::AsIs),
        EmpField(&T::Fid_empenho, "id_empenho", "idEmpenho", W::AsIs),
        EmpField(&T::Fsbl_bloqueado, "sbl_bloqueado", "sblBloqueado", W::Text),
        EmpField(&T::Fsbl_codigo, "sbl_codigo", "sblCodigo", W::AsIs),
        EmpField(&T::Fvalor, "valor", "valor", W::Amount),
        EmpField(&T::Fid, "id", "id", W::ReadOnly),
        EmpField(&T::Fid_bloqueado, "id_bloqueado", "idBloqueado", W::AsIs),
        EmpField(&T::Fnrcotacao, "nrcotacao", "nrcotacao", W::ReadOnly),
        EmpField(&T::Fsbl_data, "sbl_data", "sblData", W::ReadOnly),
        EmpField(&T::Fsbl_historico, "sbl_historico", "sblHistorico", W::ReadOnly),
        EmpField(&T::Fdisponivel, "disponivel", "disponivel", W::ReadOnly),
        EmpField(&T::Fdesdobramento, "desdobramento", "desdobramento", W::ReadOnly),
        EmpField(&T::Fdesc_desdobramento, "desc_desdobramento", "descDesdobramento",
                 W::ReadOnly)};
    return columns;
}
