#pragma once
#include <string>

#include "framework/ModelBase.hpp"
#include "generic_api/ModelListBase.hpp"

// CON_RPPS_VALOR_DEVIDO: the pension contributions due of an entity's exercise, numbered by the
// client (cpd_codigo), with the contribution type (tcontrib_codigo) and the amounts due, paid
// and annulled.
struct TConRppsValorDevidoModelClass : TModel<TConRppsValorDevidoModelClass> {
    int Fcpd_codigo = kNullInt;
    int Fexe_ano = kNullInt;
    int Fent_codigo = kNullInt;
    std::string Fug_codigo;
    std::string Fcpd_data;
    int Ftcontrib_codigo = kNullInt;
    double Fcpd_valor = 0;
    double Fcpd_valorpago = 0;
    int Fusuario = kNullInt;
    std::string Fdatamod;
    int Fcpd_tipo = kNullInt;
    int Fnclvr_lcto = kNullInt;
    int Fipc14 = kNullInt;
    int Fmes = kNullInt;
    std::string Fprotocolo;
    double Fcpd_valor_anul = 0;
    std::string Fcpd_contribuicaocomp;
    std::string Fcpd_justificativa;

    static const TModelTable& ModelTable();
};

using TConRppsValorDevidoArrayListClass = TModelList<TConRppsValorDevidoModelClass>;
