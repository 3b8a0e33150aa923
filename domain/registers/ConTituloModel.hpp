#pragma once
#include <string>

#include "framework/LibRtti.hpp"
#include "framework/ModelList.hpp"

// A public debt title of CON_TITULO: a series of municipal treasury bills ("titTipo" "1") or of
// public debt securities (any other kind), from its first number (the key) to its last, with its
// issue date, redemption deadline and value. Titles are shared by every entity. Dates travel as
// pt-BR "dd/mm/yyyy"; "titTipoDescricao" is read by the list and never written.
struct TConTitulo : TModel<TConTitulo> {
    std::string Ftit_dataemissao;
    int Ftit_numfinal = kNullInt;
    int Ftit_numinicial = kNullInt;
    std::string Ftit_prazoresgate;
    std::string Ftit_tipo;
    double Ftit_valor = 0;
    std::string Ftit_tipo_descricao;

    static const TModelTable& ModelTable();
};

using TConTitulosList = TModelListOf<TConTitulo>;
inline constexpr const char* kConTitulosMember = "conTitulos";
