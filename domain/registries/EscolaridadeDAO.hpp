/*
 * Pairs a two-field model of a schooling level with the data-access class whose one search returns
 * rows of it.
 */
#pragma once
#include <string>

#include "domain/registries/LookupPattern.hpp"

// Schooling levels (TI_TIPO_ESCOLARIDADE).
struct TTiTipoEscolaridade : TModel<TTiTipoEscolaridade> {
    std::string Fdescricao;
    int Fid = kNullInt;

    static const TModelTable& ModelTable();
};

class TEscolaridadeDAO : public TLookupDAO {
public:
    using TLookupDAO::TLookupDAO;
    TLookupResult<TTiTipoEscolaridade> getEscolaridade(TRequestRef Req);
};
