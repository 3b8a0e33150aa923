#include "domain/restos/ConLiqRestosAnulReqItem.hpp"

const std::vector<TEmpColumn>& TConLiqRestosAnulReqItem::Columns() {
    using T = TConLiqRestosAnulReqItem;
    using W = TEmpWrite;
    static const std::vector<TEmpColumn> columns = {
        EmpField(&T::Fcditemrequisicao, "cditemrequisicao", "cditemrequisicao", W::NullBelow1),
        EmpField(&T::Fcdproduto, "cdproduto", "cdproduto", W::NullBelow1),
        EmpField(&T::Fid, "id", "id", W::ReadOnly),
        EmpField(&T::Fid_requisicao, "id_requisicao", "idRequisicao", W::NullBelow1),
        EmpField(&T::Fnmproduto, "nmproduto", "nmproduto", W::Text),
        EmpField(&T::Fquantidade, "quantidade", "quantidade", W::Amount),
        EmpField(&T::Funidade, "unidade", "unidade", W::Text),
        EmpField(&T::Fvalor_desconto, "valor_desconto", "valorDesconto", W::Amount),
        EmpField(&T::Fvtotal, "vtotal", "vtotal", W::Amount),
        EmpField(&T::Fvunitario, "vunitario", "vunitario", W::Amount)};
    return columns;
}

const TModelTable& TConLiqRestosAnulReqItem::ModelTable() {
    static const TModelTable table =
        EmpModelTable<TConLiqRestosAnulReqItem>("TConLiqRestosAnulReqItem", Columns());
    return table;
}
