/*
 * Declares the row model for TI_CATEGORIA_VIEW and the DAO that reads it; the DAO adds a single
 * read method to TLookupDAO and inherits its constructors.
 */
#pragma once
#include <string>

#include "domain/registries/LookupPattern.hpp"

// Expense natures (TI_CATEGORIA_VIEW).
struct TTiCategoriaView : TModel<TTiCategoriaView> {
    std::string Fcat_analitica;
    std::string Fcat_cateconomica;
    // The one numeric field: it starts at kNullInt, while the text fields start empty.
    int Fcat_codreduzido = kNullInt;
    std::string Fcat_descricao;
    std::string Fcat_elemento;
    std::string Fcat_item;
    std::string Fcat_subcateconomica;
    std::string Fcat_subelemento;
    std::string Fcat_subitem;
    std::string Fcodigo_formatado;
    std::string Fcodigo_formatado2;

    static const TModelTable& ModelTable();
};

class TTiCategoriaViewDAO : public TLookupDAO {
public:
    using TLookupDAO::TLookupDAO;
    TLookupResult<TTiCategoriaView> getTiCategoriaView(TRequestRef Req);
};
