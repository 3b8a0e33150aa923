#pragma once
#include <memory>
#include <string>
#include <vector>

#include "domain/treasury/ConRemanCotaFinCat.hpp"
#include "framework/Json.hpp"
#include "framework/LibRtti.hpp"
#include "framework/ModelList.hpp"

// A reallocation of financial quotas (CON_REMAN_COTA_FIN): amounts of a month moved between
// expense categories, numbered by codigo within entity and exercise. valor (the total reduced)
// and mes (the month of data) are set by the save's validation.
struct TConRemanCotaFin : TModel<TConRemanCotaFin> {
    int Fcodigo = kNullInt;
    std::string Fdata;
    std::string Fdatamod;
    int Fent_codigo = kNullInt;
    int Fexe_ano = kNullInt;
    int Fid = kNullInt;
    int Fmes = kNullInt;
    int Fusuario = kNullInt;
    double Fvalor = 0;

    static const TModelTable& ModelTable();
};

// A reallocation with its items ("remanjeamentoItens"): the body of a save and the answer of
// the detail.
struct TConRemanCotaFinDetalhe : TConRemanCotaFin {
    std::vector<std::shared_ptr<TConRemanCotaFinCat>> FremanjeamentoItens;
    TPaginacao Fpaginacao;

    // The reallocation's members and its items of a JSON object (absent or null
    // "remanjeamentoItens": none). Raises std::invalid_argument for values that do not convert.
    static std::shared_ptr<TConRemanCotaFinDetalhe> FromJson(const TJson& AJson);

    int addremanjeamentoItens();
    void clearRemanjeamentoItens() { FremanjeamentoItens.clear(); }

    TJson Marshal() const override;
};

using TConRemanCotaFinsList = TModelListOf<TConRemanCotaFin>;
inline constexpr const char* kConRemanCotaFinsMember = "conRemanCotaFins";
