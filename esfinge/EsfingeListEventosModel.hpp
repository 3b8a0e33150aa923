#pragma once
#include <string>

#include "framework/ModelBase.hpp"
#include "generic_api/ModelListBase.hpp"

// A row of the pending e-Sfinge events: in the grouped list one kind of event with the number
// of its pending records in ID_EVENTO; in a batch one pending record.
struct TEsfingeListEventosModelClass : TModel<TEsfingeListEventosModelClass> {
    int Fordem = kNullInt;
    std::string Feventos;
    std::string Fevento_abrev;
    int Fid_evento = kNullInt;
    std::string Fdata_lancamento;

    static const TModelTable& ModelTable();
};

using TEsfingeListEventosArrayListClass = TModelList<TEsfingeListEventosModelClass>;
