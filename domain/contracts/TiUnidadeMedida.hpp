#pragma once
#include <string>

#include "framework/LibRtti.hpp"
#include "framework/ModelList.hpp"

// A unit of measure: of the entity's own list (TI_UNIDADE_MEDIDA, UNMED_CODIGO the key) or of
// the fixed standard list (TI_UNIDADE_MEDIDA_SICOM, read under the same names).
struct TTiUnidadeMedida : TModel<TTiUnidadeMedida> {
    std::string Fsimbolo;
    int Funmed_codigo = kNullInt;
    std::string Funmed_descricao;

    static const TModelTable& ModelTable();
};

using TTiUnidadeMedidasList = TModelListOf<TTiUnidadeMedida>;
inline constexpr const char* kTiUnidadeMedidasMember = "tiUnidadeMedidas";
