#pragma once
#include <string>

#include "domain/registries/LookupPattern.hpp"

// A PCASP account offered to contracts (procedure SP_CONTAS_CONTRATO).
struct TSpContasContrato : TModel<TSpContasContrato> {
    std::string Fectce_codigo;
    std::string Fespecificacao;
    std::string Finformacao_complementar;
    static const TModelTable& ModelTable();
};

using TSpContasContratoArrayList = TModelListOf<TSpContasContrato>;

// The accounts SP_CONTAS_CONTRATO offers for the request's exercise that the query selects
// ("ectceCodigo"); paged unless the path holds "/detalhe". nullptr when none.
class TSpContasContratoDAO : public TLookupDAO {
public:
    using TLookupDAO::TLookupDAO;
    TLookupResult<TSpContasContrato> getContasContrato(TRequestRef Req);
    TLookupResult<TSpContasContrato> getContasContrato(TRequestRef Req, const TQueryDict& AFilter);
};
