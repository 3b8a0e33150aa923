/*
 * Declares one communication type and its list alias.
 */
#pragma once
#include <string>

#include "framework/ModelBase.hpp"
#include "generic_api/ModelListBase.hpp"

// TI_TIPO_COMUNICACAO: Communication types.
struct TTiTipoComunicacaoModelClass : TModel<TTiTipoComunicacaoModelClass> {
    int Fid = kNullInt;
    // Publications refer to Fid, not to this code, which getCodigoTipoComunicacao looks up from
    // the id.
    int Fcodigo = kNullInt;
    std::string Fdescricao;

    static const TModelTable& ModelTable();
};

using TTiTipoComunicacaoArrayListClass = TModelList<TTiTipoComunicacaoModelClass>;
