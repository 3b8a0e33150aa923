#pragma once
#include <string>

#include "domain/registries/LookupPattern.hpp"
#include "server/core/AccessTypes.hpp"

// The management units of the audit court of Mato Grosso (APLIC_UG), known by the court's code
// CODIGO_TCE. A unit belongs to an entity of the installation when its code is the entity's
// identifier at the court or its municipality the entity's city.
struct TAplicUg : TModel<TAplicUg> {
    std::string Fcodigo_tce;
    std::string Fentidade;        // the unit's name
    std::string Fjurisdicionado;  // the body under the court's jurisdiction
    std::string Fmunicipio;
    int Fid = kNullInt;

    static const TModelTable& ModelTable();
};

class TAplicUgDAO : public TLookupDAO {
public:
    using TLookupDAO::TLookupDAO;
    // Every unit of APLIC_UG, whatever the entity and the state.
    TLookupResult<TAplicUg> getAplicUg(TRequestRef Req);
    // The same, filtered by AFilter in place of the request's query.
    TLookupResult<TAplicUg> getAplicUg(TRequestRef Req, const TQueryDict& AFilter);
    // The units of the installation's entities: in Mato Grosso the APLIC units linked to an
    // entity, in Mato Grosso do Sul the SICOM organs with an LRF identifier, one row per linked
    // entity; none without a state version.
    TLookupResult<TAplicUg> getUnidadeGestora(TRequestRef Req);
    TLookupResult<TAplicUg> getUnidadeGestora(TRequestRef Req, const TQueryDict& AFilter);
    // Inserts or updates the unit by its court code (the action does not change that) and
    // stores the row's ID into the model.
    TAplicUg& AppendEditRecord(TAplicUg& AAplicUg, TTipoAcaoGravar ATipoAcaoGravar);
    bool DeleteRecordById(int Aid);
};
