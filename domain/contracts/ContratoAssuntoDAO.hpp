#pragma once
#include <string>

#include "domain/registries/LookupPattern.hpp"

// A subject of contracts (TI_CONTRATO_ASSUNTO).
struct TTiContratoAssunto : TModel<TTiContratoAssunto> {
    std::string Fassunto;
    int Fcodigo = kNullInt;
    static const TModelTable& ModelTable();
};

using TTiContratoAssuntoList = TModelListOf<TTiContratoAssunto>;

// The contract subjects the query selects ("codigo", "assunto"); paged unless the path holds
// "/detalhe". nullptr when none.
class TContratoAssuntoDAO : public TLookupDAO {
public:
    using TLookupDAO::TLookupDAO;
    TLookupResult<TTiContratoAssunto> getContratoAssunto(TRequestRef Req);
    TLookupResult<TTiContratoAssunto> getContratoAssunto(TRequestRef Req,
                                                         const TQueryDict& AFilter);
};
