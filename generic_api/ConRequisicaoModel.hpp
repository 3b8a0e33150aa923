#pragma once
#include <string>

#include "framework/ModelBase.hpp"
#include "generic_api/ModelListBase.hpp"

// CON_REQUISICAO: Requisitions attached to commitments (id_empenho is the commitment's id).
struct TConRequisicaoModelClass : TModel<TConRequisicaoModelClass> {
    int Fcodigo = kNullInt;
    int Femp_n_empenho = kNullInt;
    int Fexe_ano = kNullInt;
    int Fent_codigo = kNullInt;
    int Fcdrequisicao = kNullInt;
    std::string Fnrrequisicao;
    std::string Futilizacao;
    std::string Fdata;
    double Fvalor = 0;
    double Fvalor_desconto = 0;
    std::string Fstatus;
    int Farredondarvalor = kNullInt;
    double Fvalor_total = 0;
    int Fid_empenho = kNullInt;

    static const TModelTable& ModelTable();
};

using TConRequisicaoArrayListClass = TModelList<TConRequisicaoModelClass>;
