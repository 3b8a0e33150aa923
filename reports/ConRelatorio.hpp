#pragma once
#include <string>

#include "framework/ModelList.hpp"

// One report of the catalogue: its tag and its caption (the annex caption when it has one).
struct TConRelatorio : TModel<TConRelatorio> {
    int Fcodigo = kNullInt;
    std::string Fdescricao;

    static const TModelTable& ModelTable();
};

using TConRelatoriosList = TModelListOf<TConRelatorio>;
inline constexpr const char* kConRelatoriosMember = "conRelatorios";
