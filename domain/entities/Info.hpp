#pragma once
#include <string>

#include "framework/ModelBase.hpp"
#include "framework/ModelList.hpp"

// What a client is told about the installation it talks to: one row of INFO_CLIENTE. The
// columns VESAOBANCO and VESAOBANCORELEASE are spelled without the "r" (as the statement names
// them); their JSON names have it.
struct TInfo : TModel<TInfo> {
    int Fid = kNullInt;
    std::string FVersaoSistema;
    std::string Fcnpj;
    int FVesaoBanco = kNullInt;
    int FVesaoBancoRelease = kNullInt;
    bool Fis_maquina_brisden = false;  // not a column: the maker-machine detection

    static const TModelTable& ModelTable();
};

using TInfosList = TModelListOf<TInfo>;
inline constexpr const char* kInfosMember = "infos";
