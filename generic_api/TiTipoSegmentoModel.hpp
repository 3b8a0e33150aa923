/*
 * Declares one segment type and its list alias.
 */
#pragma once
#include <string>

#include "framework/ModelBase.hpp"
#include "generic_api/ModelListBase.hpp"

// TI_TIPO_SEGMENTO: Segment types, per exercise.
struct TTiTipoSegmentoModelClass : TModel<TTiTipoSegmentoModelClass> {
    int Fcodigo = kNullInt;
    // Key part beside Fcodigo; the list query compares it with the request's exercise.
    int Fexe_ano = kNullInt;
    std::string Fdescricao;

    static const TModelTable& ModelTable();
};

using TTiTipoSegmentoArrayListClass = TModelList<TTiTipoSegmentoModelClass>;
