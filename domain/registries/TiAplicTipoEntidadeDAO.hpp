#pragma once
#include <string>

#include "domain/registries/LookupPattern.hpp"
#include "server/core/AccessTypes.hpp"

// The audit court's entity types (TI_APLIC_TIPO_ENTIDADE), for every entity and exercise.
struct TTiAplicTipoEntidade : TModel<TTiAplicTipoEntidade> {
    int Ftent_codigo = kNullInt;
    std::string Ftent_descricao;

    static const TModelTable& ModelTable();
};

class TTiAplicTipoEntidadeDAO : public TLookupDAO {
public:
    using TLookupDAO::TLookupDAO;
    TLookupResult<TTiAplicTipoEntidade> getTiAplicTipoEntidade(TRequestRef Req);
    // The same, filtered by AFilter in place of the request's query.
    TLookupResult<TTiAplicTipoEntidade> getTiAplicTipoEntidade(TRequestRef Req,
                                                               const TQueryDict& AFilter);
    // tpPost numbers a new type, tpPut writes the model's code; the stored code goes back into
    // the model.
    TTiAplicTipoEntidade& AppendEditRecord(TTiAplicTipoEntidade& ATiAplicTipoEntidade,
                                           TTipoAcaoGravar ATipoAcaoGravar);
    bool DeleteRecordById(int Aid);
};
