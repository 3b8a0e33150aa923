#pragma once
#include <string>

#include "framework/ModelBase.hpp"
#include "generic_api/ModelListBase.hpp"

// CON_CONVENIO_UNIDADE_GESTORA: the management units that take part in an agreement. NOME_UG is
// no column: the list reads it from ESFINGE_CONFIG.
struct TConConvenioUnidadeGestoraModelClass : TModel<TConConvenioUnidadeGestoraModelClass> {
    int Fid = kNullInt;
    int Fid_convenio = kNullInt;
    int Fcod_ug = kNullInt;
    int Fid_remessa = kNullInt;
    std::string Fnome_ug;

    static const TModelTable& ModelTable();
};

using TConConvenioUnidadeGestoraArrayListClass = TModelList<TConConvenioUnidadeGestoraModelClass>;
