#pragma once
#include <string>

#include "domain/registries/LookupPattern.hpp"
#include "server/core/AccessTypes.hpp"

// The audit court's types of resource origin (TI_APLIC_POR_TIPO_RECURSO), for every entity and
// exercise.
struct TTiAplicPorTipoRecurso : TModel<TTiAplicPorTipoRecurso> {
    int Fcodigo = kNullInt;
    std::string Fdescricao;

    static const TModelTable& ModelTable();
};

class TTiAplicPorTipoRecursoDAO : public TLookupDAO {
public:
    using TLookupDAO::TLookupDAO;
    TLookupResult<TTiAplicPorTipoRecurso> getTiAplicPorTipoRecurso(TRequestRef Req);
    // The same, filtered by AFilter in place of the request's query.
    TLookupResult<TTiAplicPorTipoRecurso> getTiAplicPorTipoRecurso(TRequestRef Req,
                                                                   const TQueryDict& AFilter);
    // tpPost numbers a new type, tpPut writes the model's code; the stored code goes back into
    // the model.
    TTiAplicPorTipoRecurso& AppendEditRecord(TTiAplicPorTipoRecurso& ATiAplicPorTipoRecurso,
                                             TTipoAcaoGravar ATipoAcaoGravar);
    bool DeleteRecordById(int Aid);
};
