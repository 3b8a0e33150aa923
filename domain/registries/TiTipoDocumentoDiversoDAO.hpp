#pragma once
#include <string>

#include "domain/registries/LookupPattern.hpp"

// Kinds of miscellaneous document (TI_TIPO_DOCUMENTO_DIVERSO).
struct TTiTipoDocumentoDiverso : TModel<TTiTipoDocumentoDiverso> {
    std::string Ftdd_cargadezembro;
    std::string Ftdd_cargaespecialgov;
    std::string Ftdd_cargaespecialldo;
    std::string Ftdd_cargaespecialloa;
    std::string Ftdd_cargaespecialppa;
    int Ftdd_codigo = kNullInt;
    std::string Ftdd_descricao;
    std::string Ftdd_obs;

    static const TModelTable& ModelTable();
};

class TTiTipoDocumentoDiversoDAO : public TLookupDAO {
public:
    using TLookupDAO::TLookupDAO;
    TLookupResult<TTiTipoDocumentoDiverso> getTiTipoDocumentoDiverso(TRequestRef Req);
};
