#pragma once
#include <string>

#include "domain/registries/LookupPattern.hpp"

// Document kinds with their SICOM codes (TI_DOCUMENTO_SICOM).
struct TTiDocumentoSicom : TModel<TTiDocumentoSicom> {
    int Fcodigo = kNullInt;
    int Fcodigo_sicom = kNullInt;
    std::string Fdescricao;

    static const TModelTable& ModelTable();
};

class TTiDocumentoSicomDAO : public TLookupDAO {
public:
    using TLookupDAO::TLookupDAO;
    TLookupResult<TTiDocumentoSicom> getDocumentoSicom(TRequestRef Req);
};
