#pragma once
#include <string>

#include "framework/LibRtti.hpp"
#include "framework/ModelList.hpp"

// An item of the public-works catalogue (CON_OBRA_ITEM): its unit is a code of the entity's own
// units (TI_UNIDADE_MEDIDA), its type 1 material, 2 labour, 3 both. "unmedDescricao",
// "simbolo" (of the unit) and "tipo" (the type's label) are read by the list only.
struct TConObraItem : TModel<TConObraItem> {
    int Fobraitem_codigo = kNullInt;
    std::string Fobraitem_descricao;
    int Fobraitem_tipo = kNullInt;
    int Fobraitem_unid_medida = kNullInt;
    std::string Funmed_descricao;
    std::string Fsimbolo;
    std::string Ftipo;

    static const TModelTable& ModelTable();
};

using TConObraItemsList = TModelListOf<TConObraItem>;
inline constexpr const char* kConObraItemsMember = "conObraItems";
