#pragma once
#include <string>

#include "framework/ModelBase.hpp"
#include "framework/ModelList.hpp"

// One yearly adjustment of an extra-budget account type (CON_TIPO_CONTA_EXTRA_AJUSTES): the
// PCASP account the type posts to in that exercise. One per type and exercise; ID is given by
// the database. "especificacao" is the account's name in the chart, read only.
struct TConTipoContaExtraAjustes : TModel<TConTipoContaExtraAjustes> {
    int Fexe_ano = kNullInt;
    int Fid = kNullInt;
    std::string Fpcasp_codigo;
    int Ftce_codigo = kNullInt;
    std::string Fespecificacao;

    static const TModelTable& ModelTable();
};

using TConTipoContaExtraAjustessList = TModelListOf<TConTipoContaExtraAjustes>;
inline constexpr const char* kConTipoContaExtraAjustessMember = "conTipoContaExtraAjustess";
