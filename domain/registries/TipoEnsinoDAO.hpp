#pragma once
#include <string>

#include "domain/registries/LookupPattern.hpp"

// Types of teaching (TI_TIPO_ENSINO).
struct TTiTipoEnsino : TModel<TTiTipoEnsino> {
    int Fcodigo = kNullInt;
    std::string Fdescricao;

    static const TModelTable& ModelTable();
};

class TTipoEnsinoDAO : public TLookupDAO {
public:
    using TLookupDAO::TLookupDAO;
    TLookupResult<TTiTipoEnsino> getTipoEnsino(TRequestRef Req);
};
