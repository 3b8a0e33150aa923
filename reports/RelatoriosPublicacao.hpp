#pragma once
#include <string>

#include "framework/ModelList.hpp"

// One report an entity may publish: its menu group, its tag and caption, whether it is marked
// for publication ("enviar" "S") and the publication id that names the published file.
struct TrelatoriosPublicacao : TModel<TrelatoriosPublicacao> {
    int Fidgrupo = kNullInt;
    std::string Fgrupo;
    int Ftag_relatorio = kNullInt;
    std::string Fdescricao;
    std::string Fenviar;
    int FidRelPubicacao = kNullInt;
    int Fconsolidado = kNullInt;
    std::string Fstrentidadesselecionadas;
    int Fgrupo_Menu = kNullInt;
    bool Fvalidar_Relatorio = false;

    static const TModelTable& ModelTable();
};

using TrelatoriosPublicacaoArrayList = TModelListOf<TrelatoriosPublicacao>;
inline constexpr const char* kRelatoriosPublicacaoMember = "relatoriosPublicacaoArray";
