#pragma once
#include <string>

#include "framework/LibRtti.hpp"
#include "framework/ModelList.hpp"

// A funding-source breakdown code of TBO_DESDOBRAMENTO_FONTE: its code (the key within the
// exercise and state version), its description and the code it details ("detalhamento", of the
// same exercise and version). "descricaoDetalhamento" is the detailed code's description, read
// by the list and never written.
struct TTboDesdobramentoFonte : TModel<TTboDesdobramentoFonte> {
    int Falterou_plano = kNullInt;
    int Fcodigo = kNullInt;
    std::string Fdescricao;
    int Fdetalhamento = kNullInt;
    int Fexe_ano = kNullInt;
    std::string Fversao_estado;
    std::string Fdescricao_detalhamento;

    static const TModelTable& ModelTable();
};

using TTboDesdobramentoFonteArrayList = TModelListOf<TTboDesdobramentoFonte>;
inline constexpr const char* kTboDesdobramentoFontesMember = "tboDesdobramentoFontes";

// The codes up to the threshold of an exercise are the audit court's standard codes; the
// entity's own codes lie above it: 1000 for exercises up to 2022, 8999999 from 2023 on.
inline int DesdobramentoFonteLimite(int AExercicio) {
    return AExercicio <= 2022 ? 1000 : 8999999;
}
