#pragma once
#include <string>

#include "domain/registries/LookupPattern.hpp"

// Kinds of responsibility (TI_TIPO_RESPONSABILIDADE).
struct TTiTipoResponsabilidade : TModel<TTiTipoResponsabilidade> {
    int Fcodigo = kNullInt;
    std::string Fdescricao;
    int Fidentificador = kNullInt;

    static const TModelTable& ModelTable();
};

class TTiTipoResponsabilidadeDAO : public TLookupDAO {
public:
    using TLookupDAO::TLookupDAO;
    TLookupResult<TTiTipoResponsabilidade> getTiTipoResponsabilidadeDAO(TRequestRef Req);
};
