#pragma once
#include <string>

#include "domain/registries/LookupPattern.hpp"

// A type of contracts (TI_TIPO_CONTRATO): VERSAO "00" for every state, else the state's letters.
struct TTiTipoContrato : TModel<TTiTipoContrato> {
    int Fcont_codigo = kNullInt;
    std::string Fcont_descricao;
    std::string Fversao;
    static const TModelTable& ModelTable();
};

using TTiTipoContratosList = TModelListOf<TTiTipoContrato>;

// The contract types of every state and of the installation's state that the query selects
// ("contCodigo"); paged unless the path holds "/detalhe". nullptr when none.
class TTiTipoContratoDAO : public TLookupDAO {
public:
    using TLookupDAO::TLookupDAO;
    TLookupResult<TTiTipoContrato> getTiTipoContrato(TRequestRef Req);
    TLookupResult<TTiTipoContrato> getTiTipoContrato(TRequestRef Req, const TQueryDict& AFilter);
};
