/*
 * Maps the unit's three fields to their column and JSON names in one table, built on the first
 * call and shared afterwards.
 */
#include "domain/contracts/TiUnidadeMedida.hpp"

const TModelTable& TTiUnidadeMedida::ModelTable() {
    using T = TTiUnidadeMedida;
    static const TModelTable table = MakeModelTable<T>(
        "TTiUnidadeMedida", std::nullopt, std::nullopt,
        {JsonField(&T::Fsimbolo, "simbolo", "simbolo"),
         JsonField(&T::Funmed_codigo, "unmed_codigo", "unmedCodigo"),
         JsonField(&T::Funmed_descricao, "unmed_descricao", "unmedDescricao")});
    return table;
}
