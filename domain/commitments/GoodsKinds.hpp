#pragma once
#include <cstdint>
#include <utility>
#include <vector>

#include "framework/Ascii.hpp"
#include "framework/Json.hpp"
#include "framework/JsonMarshal.hpp"
#include "framework/StrictNumber.hpp"
#include "server/core/ResourceHandler.hpp"
#include "server/http/HorseRequest.hpp"
#include "server/http/HorseResponse.hpp"

// The kinds of good a commitment's expense element allows, as the commitment of the exercise
// and the restos commitment both list them ("itens/tipobens/:elemento").
namespace TGoodsKinds {

struct TKind {
    const char* Descricao;
    int TipoBem;
};

// Element 52 movable goods, 51 and 61 real estate; none for any other.
inline std::vector<TKind> Of(int AElemento) {
    if (AElemento == 52)
        return {
            {"BIBLIOTECAS", 101},
            {"IMPLEMENTOS, FERRAM. E UTENSÍLIOS DE LONGA DURAÇÃO", 102},
            {"ACERVOS", 103},
            {"MOBILIÁRIO EM GERAL", 104},
            {"VEÍCULOS", 105},
            {"EMBARCAÇÕES", 106},
            {"MÁQUINAS PESADAS", 107},
            {"BENS MÓVEIS EM ALMOXARIFADO", 192},
            {"OUTROS BENS MÓVEIS", 199},
        };
    if (AElemento == 51 || AElemento == 61)
        return {{"EDIFICAÇÕES", 202},
                {"INSTALAÇÕES", 203},
                {"REFORMA, BENFEITORIA OU MELHORIA", 204},
                {"FLORESTAS", 205},
                {"TERRENOS", 206},
                {"IMÓVEIS A REGISTRAR", 207},
                {"OBRAS EM ANDAMENTO", 208}};
    return {};
}

// The route: the kinds of the element "elemento" (none when it is no whole number) under
// "referente", each with its place in the list as "id".
inline void Answer(THorseRequest& Req, THorseResponse& Res) {
    const auto element = TStrictNumber::ToInt64(TAscii::Trim(Req.Param("elemento")));
    const std::vector<TKind> kinds = Of(
        element && *element >= INT32_MIN && *element <= INT32_MAX ? static_cast<int>(*element) : 0);
    TJson list = TJson::array();
    for (size_t i = 0; i < kinds.size(); ++i)
        list.push_back({{"id", static_cast<int>(i)},
                        {"descricao", kinds[i].Descricao},
                        {"tipoBem", kinds[i].TipoBem}});
    const TJsonData data(TJson{{"referente", std::move(list)}});
    TResourceHandler::AnswerModel(Req, Res, &data);
}

}  // namespace TGoodsKinds
