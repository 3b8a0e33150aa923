#pragma once
#include <string>

#include "framework/LibRtti.hpp"
#include "framework/ModelList.hpp"

// An expense type (CON_TIPO_DESPESA): the short coded description that classifies
// commitments; CON_EMPENHO and CON_EMPENHO_RESTOS carry its code as TDESP_CODIGO. "datamod" is
// the date of the last change as the list reads it ("dd/mm/yyyy").
struct TConTipoDespesa : TModel<TConTipoDespesa> {
    std::string Fdatamod;
    int Ftdes_codigo = kNullInt;
    std::string Ftdes_descricao;
    int Fusuario = kNullInt;

    static const TModelTable& ModelTable();
};

using TConTipoDespesasList = TModelListOf<TConTipoDespesa>;
inline constexpr const char* kConTipoDespesasMember = "conTipoDespesas";
