#pragma once
#include <string>

#include "framework/ModelBase.hpp"
#include "generic_api/ModelListBase.hpp"

// PPA_ABERTURA: Openings of the multi-year plan: the plan's first and last year for an exercise,
// its law and whether the opening is active ('S').
struct TPpaAberturaModelClass : TModel<TPpaAberturaModelClass> {
    int Fexe_ano = kNullInt;
    int Fab_inicio = kNullInt;
    int Fab_fim = kNullInt;
    int Fcodigo = kNullInt;
    int Flei = kNullInt;
    int Flei_ano = kNullInt;
    int Ftipo = kNullInt;
    std::string Fativo;

    static const TModelTable& ModelTable();
};

using TPpaAberturaArrayListClass = TModelList<TPpaAberturaModelClass>;
