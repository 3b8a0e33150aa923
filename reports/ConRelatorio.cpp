#include "reports/ConRelatorio.hpp"

const TModelTable& TConRelatorio::ModelTable() {
    static const TModelTable table = MakeModelTable<TConRelatorio>(
        "TConRelatorio", std::nullopt, std::nullopt,
        {JsonField(&TConRelatorio::Fcodigo, "codigo", "codigo"),
         JsonField(&TConRelatorio::Fdescricao, "descricao", "descricao")});
    return table;
}
