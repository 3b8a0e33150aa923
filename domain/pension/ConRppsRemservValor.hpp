#pragma once
#include <memory>
#include <string>
#include <vector>

#include "framework/Json.hpp"
#include "framework/JsonMarshal.hpp"
#include "framework/LibRtti.hpp"
#include "framework/ModelList.hpp"

// The amount of the servants' remuneration that falls under one item of the exercise's
// catalogue (CON_RPPS_REMSERVIDOR) in one month of an entity (CON_RPPS_REMSERV_VALOR). The row
// is the item's, exercise's, entity's and month's; id numbers the stored values of one item
// within entity and exercise. descricao is the item's name, filled by the list only.
struct TConRppsRemservValor : TModel<TConRppsRemservValor> {
    int Fcodigo = kNullInt;
    int Fent_codigo = kNullInt;
    int Fexe_ano = kNullInt;
    int Fid = kNullInt;
    int Fid_remservidor = kNullInt;
    int Fmes = kNullInt;
    double Fvalor = 0;
    std::string Fdescricao;

    static const TModelTable& ModelTable();
};

// A month's values saved together, under "conRppsRemservValorLote".
struct TConRppsRemservValorsLote : IJsonMarshal {
    TPaginacao Fpaginacao;
    std::vector<std::shared_ptr<TConRppsRemservValor>> FConRppsRemservValorLote;

    // The batch of a JSON object (absent or null "conRppsRemservValorLote": no values). Raises
    // std::invalid_argument for a member that is no list and for values that do not convert.
    static std::shared_ptr<TConRppsRemservValorsLote> FromJson(const TJson& AJson);

    TJson Marshal() const override;
};

using TConRppsRemservValorsList = TModelListOf<TConRppsRemservValor>;
inline constexpr const char* kConRppsRemservValorsMember = "conRppsRemservValors";
