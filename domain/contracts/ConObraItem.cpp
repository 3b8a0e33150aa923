/*
 * Builds the table that ties each member of a catalogue item to its snake-case and camel-case
 * names. It is a function-local static, so it is built on the first call and every later call
 * returns the same object.
 */
#include "domain/contracts/ConObraItem.hpp"

const TModelTable& TConObraItem::ModelTable() {
    using T = TConObraItem;
    static const TModelTable table = MakeModelTable<T>(
        "TConObraItem", std::nullopt, std::nullopt,
        {JsonField(&T::Fobraitem_codigo, "obraitem_codigo", "obraitemCodigo"),
         JsonField(&T::Fobraitem_descricao, "obraitem_descricao", "obraitemDescricao"),
         JsonField(&T::Fobraitem_tipo, "obraitem_tipo", "obraitemTipo"),
         JsonField(&T::Fobraitem_unid_medida, "obraitem_unid_medida", "obraitemUnidMedida"),
         JsonField(&T::Funmed_descricao, "unmed_descricao", "unmedDescricao"),
         JsonField(&T::Fsimbolo, "simbolo", "simbolo"),
         JsonField(&T::Ftipo, "tipo", "tipo")});
    return table;
}
