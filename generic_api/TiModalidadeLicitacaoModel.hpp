/*
 * Declares one modality row and its list alias.
 */
#pragma once
#include <string>

#include "framework/ModelBase.hpp"
#include "generic_api/ModelListBase.hpp"

// TI_MODALIDADE_LICITACAO: Procurement modalities, per state version.
struct TTiModalidadeLicitacaoModelClass : TModel<TTiModalidadeLicitacaoModelClass> {
    int Fmlic_codigo = kNullInt;
    std::string Fmlic_descricao;
    // Second half of the key beside Fmlic_codigo; an empty string is its unset state, unlike the
    // integers' kNullInt.
    std::string Fversao_estado;
    int Fmlicr_codigo = kNullInt;

    static const TModelTable& ModelTable();
};

using TTiModalidadeLicitacaoArrayListClass = TModelList<TTiModalidadeLicitacaoModelClass>;
