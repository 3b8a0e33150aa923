#include "domain/commitments/ConEmpenhoFonte.hpp"

const std::vector<TEmpColumn>& TConEmpenhoFonte::Columns() {
    using T = TConEmpenhoFonte;
    using W = TEmpWrite;
    static const std::vector<TEmpColumn> columns =
        EmpJoin({{EmpField(&T::Fanulado, "anulado", "anulado", W::Amount)},
                 ClassificationColumns(W::NullBelow1, W::NullBelow1),
                 KeyColumns(),
                 {EmpField(&T::Fid_empenho, "id_empenho", "idEmpenho", W::AsIs),
                  EmpField(&T::Fliquidado, "liquidado", "liquidado", W::Amount),
                  EmpField(&T::Fpago, "pago", "pago", W::Amount),
                  EmpField(&T::Fvalor, "valor", "valor", W::Amount)},
                 DescriptionColumns("fonteDescricao")});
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
