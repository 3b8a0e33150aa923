#pragma once
#include <string>

#include "domain/registries/LookupPattern.hpp"

// Budget-unit types (TI_TIPO_UNIDADE_ORCAMENTARIA).
struct TTiTipoUnidadeOrcamentaria : TModel<TTiTipoUnidadeOrcamentaria> {
    std::string Fabreviacao;
    int Fcodigo = kNullInt;
    std::string Fdescricao;

    static const TModelTable& ModelTable();
};

class TTipoUnidadeOrcamentariaDAO : public TLookupDAO {
public:
    using TLookupDAO::TLookupDAO;
    TLookupResult<TTiTipoUnidadeOrcamentaria> getTipoUnidadeOrcamentaria(TRequestRef Req);
};
