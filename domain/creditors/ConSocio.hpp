#pragma once
#include <string>

#include "framework/ModelBase.hpp"
#include "framework/ModelList.hpp"

// A partner (sócio) of a creditor (CON_SOCIO); "socCodigo" counts over the whole table.
struct TConSocio : TModel<TConSocio> {
    int Fid = kNullInt;
    int Fcre_codigo = kNullInt;
    int Fsoc_codigo = kNullInt;
    std::string Fsoc_cpf;
    std::string Fsoc_nome;
    std::string Fsoc_rg;

    static const TModelTable& ModelTable();
};

using TConSociosList = TModelListOf<TConSocio>;
inline constexpr const char* kConSocioMember = "conSocios";
