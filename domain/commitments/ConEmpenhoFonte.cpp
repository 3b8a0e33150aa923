#include "domain/commitments/ConEmpenhoFonte.hpp"

const std::vector<TEmpColumn>& TConEmpenhoFonte::Columns() {
    using T = TConEmpenhoFonte;
    using W = TEmpWrite;
    static const std::vector<TEmpColumn> columns = {
        EmpField(&T::Fanulado, "anulado", "anulado", W::Amount),
        EmpField(&T::Fdesdobramento, "desdobramento", "desdobramento", W::AsIs),
        EmpField(&T::Fdestrec_codigo, "destrec_codigo", "destrecCodigo", W::Text),
        EmpField(&T::Fdresp_codigo, "dresp_codigo", "drespCodigo", W::NullBelow1),
        EmpField(&T::Fdrgrp_codigo, "drgrp_codigo", "drgrpCodigo", W::NullBelow1),
        EmpField(&T::Femp_n_empenho, "emp_n_empenho", "empNEmpenho", W::AsIs),
        EmpField(&T::Fent_codigo, "ent_codigo", "entCodigo", W::AsIs),
        EmpField(&T::Fexe_ano, "exe_ano", "exeAno", W::AsIs),
        EmpField(&T::Ffonte, "fonte", "fonte", W::AsIs),
        EmpField(&T::Fid, "id", "id", W::ReadOnly),
        EmpField(&T::Fiduso, "iduso", "iduso", W::AsIs),
        EmpField(&T::Fid_empenho, "id_empenho", "idEmpenho", W::AsIs),
        EmpField(&T::Fliquidado, "liquidado", "liquidado", W::Amount),
        EmpField(&T::Fpago, "pago", "pago", W::Amount),
        EmpField(&T::Fvalor, "valor", "valor", W::Amount),
        EmpField(&T::Fdescricao, "descricao", "fonteDescricao", W::ReadOnly),
        EmpField(&T::Fdesc_desdobramento, "desc_desdobramento", "descDesdobramento", W::ReadOnly),
        EmpField(&T::Fdresp_descricao, "dresp_descricao", "drespDescricao", W::ReadOnly),
        EmpField(&T::Fdestrec_descricao, "destrec_descricao", "destrecDescricao", W::ReadOnly)};
    return columns;
}

const std::vector<TEmpColumn>& TConEmpenhoContaFonte::Columns() {
    using T = TConEmpenhoContaFonte;
    using W = TEmpWrite;
    static const std::vector<TEmpColumn> columns = {
        EmpField(&T::Fcoc_codigo, "coc_codigo", "cocCodigo", W::NullBelow1),
        EmpField(&T::Femp_n_empenho, "emp_n_empenho", "empNEmpenho", W::NullBelow1),
        EmpField(&T::Fent_codigo, "ent_codigo", "entCodigo", W::NullBelow1),
        EmpField(&T::Fexe_ano, "exe_ano", "exeAno", W::NullBelow1),
        EmpField(&T::Fid, "id", "id", W::ReadOnly),
        EmpField(&T::Fid_empenho, "id_empenho", "idEmpenho", W::NullBelow1),
        EmpField(&T::Fcoc_descricao, "coc_descricao", "cocDescricao", W::ReadOnly)};
    return columns;
}
