#pragma once
#include <string>

#include "framework/LibRtti.hpp"
#include "framework/ModelList.hpp"

// A period in which a creditor is inactive, with its reason: while a period covers a date, no
// commitment and no restos commitment is posted for the creditor at that date. Periods belong
// to the creditor alone (no entity, no exercise) and may overlap. Dates travel as pt-BR
// "dd/mm/yyyy"; "creNome" is read by the list only.
struct TConCredorPeriodoInativo : TModel<TConCredorPeriodoInativo> {
    int Fper_codigo = kNullInt;
    int Fper_cre_codigo = kNullInt;
    std::string Fper_datafinal;
    std::string Fper_datainicial;
    std::string Fper_motivo;
    std::string Fcre_nome;

    static const TModelTable& ModelTable();
};

using TConCredorPeriodoInativosList = TModelListOf<TConCredorPeriodoInativo>;
