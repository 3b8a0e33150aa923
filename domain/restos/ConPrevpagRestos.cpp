#include "domain/restos/ConPrevpagRestos.hpp"

const std::vector<TEmpColumn>& TConPrevpagRestos::Columns() {
    using T = TConPrevpagRestos;
    using W = TEmpWrite;
    // PREV_CODIGO is written by the data access, which numbers new forecasts.
    static const std::vector<TEmpColumn> columns = {
        EmpField(&T::Fprev_codigo, "prev_codigo", "prevCodigo", W::ReadOnly),
        EmpField(&T::Fprev_ano, "prev_ano", "prevAno", W::AsIs),
        EmpField(&T::Fprev_ent, "prev_ent", "prevEnt", W::AsIs),
        EmpField(&T::Fprev_emp, "prev_emp", "prevEmp", W::AsIs),
        EmpField(&T::Fprev_empano, "prev_empano", "prevEmpano", W::AsIs),
        EmpField(&T::Fprev_data, "prev_data", "prevData", W::Date),
        EmpField(&T::Fprev_valor, "prev_valor", "prevValor", W::Amount),
        EmpField(&T::Fusuario, "usuario", "usuario", W::User),
        EmpField(&T::Fdatamod, "datamod", "datamod", W::Today),
        EmpField(&T::Fid_empenho, "id_empenho", "idEmpenho", W::AsIs),
        EmpField(&T::Fid, "id", "id", W::ReadOnly)};
    return columns;
}

const TModelTable& TConPrevpagRestos::ModelTable() {
    static const TModelTable table =
        EmpModelTable<TConPrevpagRestos>("TConPrevpagRestos", Columns());
    return table;
}
