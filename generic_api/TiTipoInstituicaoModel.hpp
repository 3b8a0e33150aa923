#pragma once
#include <string>

#include "framework/ModelBase.hpp"
#include "generic_api/ModelListBase.hpp"

// TI_TIPO_INSTITUICAO: Institution types; the key is id, codigo is an ordinary field.
struct TTiTipoInstituicaoModelClass : TModel<TTiTipoInstituicaoModelClass> {
    int Fcodigo = kNullInt;
    std::string Fdescricao;
    int Fid = kNullInt;

    static const TModelTable& ModelTable();
};

using TTiTipoInstituicaoArrayListClass = TModelList<TTiTipoInstituicaoModelClass>;
