#pragma once
#include <string>

#include "framework/ModelBase.hpp"
#include "generic_api/ModelListBase.hpp"

// TI_COMPONENTES_LRF: the components of the bimonthly fiscal-management report, with the power
// each belongs to ("LG" the legislature) and whether a value for it is mandatory ("S"). The list
// gives the components of one power and bimester with the value a fiscal-management record holds
// for each (VALOR_COMPONENTE, not a column of the catalogue).
struct TTiComponentesLrfModelClass : TModel<TTiComponentesLrfModelClass> {
    int Fid = kNullInt;
    int Fcodigo = kNullInt;
    std::string Fpoder;
    std::string Fobrigatorio;
    std::string Fnome;
    std::string Fdescricao;
    double Fvalor_componente = 0;

    static const TModelTable& ModelTable();
};

using TTiComponentesLrfArrayListClass = TModelList<TTiComponentesLrfModelClass>;
