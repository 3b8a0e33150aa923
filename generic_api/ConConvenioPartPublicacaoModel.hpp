#pragma once
#include <string>

#include "framework/ModelBase.hpp"
#include "generic_api/ModelListBase.hpp"

// CON_CONVENIO_PART_PUBLICACAO: pairs of a management unit and a publication of an agreement,
// stored as received (neither is checked).
struct TConConvenioPartPublicacaoModelClass : TModel<TConConvenioPartPublicacaoModelClass> {
    int Fid = kNullInt;
    int Fid_convenio = kNullInt;
    int Fcod_ug = kNullInt;
    int Fid_publicacao = kNullInt;
    int Fid_remessa = kNullInt;

    static const TModelTable& ModelTable();
};

using TConConvenioPartPublicacaoArrayListClass = TModelList<TConConvenioPartPublicacaoModelClass>;
