#pragma once
#include <memory>
#include <string>
#include <vector>

#include "domain/commitments/CommitmentColumns.hpp"
#include "framework/ModelList.hpp"

// The payment forecast of a restos commitment (CON_PREVPAG_RESTOS): a commitment keeps one,
// numbered PREV_CODIGO within its number, year, exercise and entity, always of the commitment's
// whole value.
struct TConPrevpagRestos : TModel<TConPrevpagRestos> {
    std::string Fdatamod;
    int Fid = kNullInt;
    int Fid_empenho = kNullInt;
    int Fprev_ano = kNullInt;
    int Fprev_codigo = kNullInt;
    std::string Fprev_data;
    int Fprev_emp = kNullInt;
    int Fprev_empano = kNullInt;
    int Fprev_ent = kNullInt;
    double Fprev_valor = 0;
    int Fusuario = kNullInt;

    static const TModelTable& ModelTable();
    static const std::vector<TEmpColumn>& Columns();
};

using TConPrevpagRestoss = std::vector<std::shared_ptr<TConPrevpagRestos>>;
// TConPrevpagRestossList: "conPrevpagRestoss" and "paginacao".
using TConPrevpagRestossList = TModelListOf<TConPrevpagRestos>;
inline constexpr const char* kConPrevpagRestossMember = "conPrevpagRestoss";
