/*
 * Holds one publication of an authorising law and the list type for several. Integers begin as
 * kNullInt, so a missing communication type can be told from a stored code of 0.
 */
#pragma once
#include <string>

#include "framework/ModelBase.hpp"
#include "generic_api/ModelListBase.hpp"

// CON_LEIS_AUTORIZATIVAS_PUBLICA: Publications of an authorising law of CON_LEIS_AUTORIZATIVAS
// (ID_LEI).
struct TConLeisAutorizativasPublicaModelClass : TModel<TConLeisAutorizativasPublicaModelClass> {
    int Fid = kNullInt;
    int Fid_lei = kNullInt;
    int Fid_tipo_comunicacao = kNullInt;
    std::string Fdata_publicacao;
    std::string Fdescricao_veiculo;
    std::string Furl;

    static const TModelTable& ModelTable();
};

using TConLeisAutorizativasPublicaArrayListClass =
    TModelList<TConLeisAutorizativasPublicaModelClass>;
