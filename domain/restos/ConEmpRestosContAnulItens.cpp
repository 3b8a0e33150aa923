/*
 * Maps the fields of a contract item to their columns, JSON names and write modes in one list,
 * from which the model table is also built, so the two stay in step.
 */
#include "domain/restos/ConEmpRestosContAnulItens.hpp"

const std::vector<TEmpColumn>& TConEmpRestosContAnulItens::Columns() {
    using T = TConEmpRestosContAnulItens;
    using W = TEmpWrite;
    // Built on the first call and shared afterwards, so the returned reference stays valid. The id
    // is ReadOnly because the DAO reads it back from the database after the write.
    static const std::vector<TEmpColumn> columns = {
        EmpField(&T::Fid_contrato_empenho, "id_contrato_empenho", "idContratoEmpenho", W::AsIs),
        EmpField(&T::Fcditem, "cditem", "cditem", W::AsIs),
        EmpField(&T::Fcdproduto, "cdproduto", "cdproduto", W::AsIs),
        EmpField(&T::Fdescricao, "descricao", "descricao", W::Text),
        EmpField(&T::Fcdunidade, "cdunidade", "cdunidade", W::AsIs),
        EmpField(&T::Fdesc_unidade, "desc_unidade", "descUnidade", W::Text),
        EmpField(&T::Fquantidade, "quantidade", "quantidade", W::Amount),
        EmpField(&T::Fvl_unitario, "vl_unitario", "vlUnitario", W::Amount),
        EmpField(&T::Fvl_desconto, "vl_desconto", "vlDesconto", W::Amount),
        EmpField(&T::Fvl_total, "vl_total", "vlTotal", W::Amount),
        EmpField(&T::Fid, "id", "id", W::ReadOnly),
        EmpField(&T::Fvl_anulacao, "vl_anulacao", "vlAnulacao", W::ReadOnly)};
    return columns;
}

const TModelTable& TConEmpRestosContAnulItens::ModelTable() {
    // The initialiser calls Columns(), so the list is complete before the table is built.
    static const TModelTable table = EmpModelTable<TConEmpRestosContAnulItens>("TConEmpRestosContAnulItens", Columns());
    return table;
}
