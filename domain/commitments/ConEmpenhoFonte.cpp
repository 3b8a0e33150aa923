#include "domain/commitments/ConEmpenhoFonte.hpp"

const std::vector<TEmpColumn>& TConEmpenhoFonte::Columns() {
    using T = TConEmpenhoFonte;
    using W = TEmpWrite;
    static const std::vector<TEmpColumn> columns =
        EmpJoin({{EmpField(&T::Fanulado, "anulado", W::Amount)},
                 ClassificationColumns(W::NullBelow1, W::NullBelow1),
                 KeyColumns(),
                 {EmpField(&T::Fid_empenho, "id_empenho", W::AsIs),
                  EmpField(&T::Fliquidado, "liquidado", W::Amount),
                  EmpField(&T::Fpago, "pago", W::Amount), EmpField(&T::Fvalor, "valor", W::Amount)},
                 DescriptionColumns("fonteDescricao")});
    return columns;
}

const std::vector<TEmpColumn>& TConEmpenhoContaFonte::Columns() {
    using T = TConEmpenhoContaFonte;
    using W = TEmpWrite;
    static const std::vector<TEmpColumn> columns = {
        EmpField(&T::Fcoc_codigo, "coc_codigo", W::NullBelow1),
        EmpField(&T::Femp_n_empenho, "emp_n_empenho", W::NullBelow1),
        EmpField(&T::Fent_codigo, "ent_codigo", W::NullBelow1),
        EmpField(&T::Fexe_ano, "exe_ano", W::NullBelow1),
        EmpField(&T::Fid, "id", W::ReadOnly),
        EmpField(&T::Fid_empenho, "id_empenho", W::NullBelow1),
        EmpField(&T::Fcoc_descricao, "coc_descricao", W::ReadOnly)};
    return columns;
}
