/*
 * Maps the three fields of a summed tax-lot item to their JSON and column names, in a table built
 * on first use and then shared.
 */
#include "domain/revenue/ItemLoteReceita.hpp"

const TModelTable& TItemLoteReceita::ModelTable() {
    using T = TItemLoteReceita;
    static const TModelTable table =
        MakeModelTable<T>("TItemLoteReceita", std::nullopt, std::nullopt,
                          {JsonField(&T::Fanoimposto, "anoimposto", "anoimposto"),
                           JsonField(&T::Fimposto, "imposto", "imposto"),
                           JsonField(&T::Fvalorparcela, "valorparcela", "valorparcela")});
    return table;
}
