#pragma once
#include <string>

#include "framework/ModelBase.hpp"
#include "generic_api/ModelListBase.hpp"

// LEI_PUBLICACAO: Publications of a law of LEI (ID_LEI).
struct TLeiPublicacaoModelClass : TModel<TLeiPublicacaoModelClass> {
    int Fid = kNullInt;
    int Fid_lei = kNullInt;
    int Fid_tipo_comunicacao = kNullInt;
    std::string Fdata_publicacao;
    std::string Fdescricao_veiculo;
    std::string Furl;

    static const TModelTable& ModelTable();
};

using TLeiPublicacaoArrayListClass = TModelList<TLeiPublicacaoModelClass>;
