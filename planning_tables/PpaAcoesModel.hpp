#pragma once
#include <string>

#include "framework/ModelBase.hpp"
#include "generic_api/ModelListBase.hpp"

// PPA_ACOES: Actions of the multi-year plan with the values and physical goals of the plan's four
// years.
struct TPpaAcoesModelClass : TModel<TPpaAcoesModelClass> {
    int Fac_codigo = kNullInt;
    int Fexe_ano = kNullInt;
    int Fent_codigo = kNullInt;
    int Forg_codigo = kNullInt;
    int Fpro_codigo = kNullInt;
    int Fprj_codigo = kNullInt;
    int Fprod_codigo = kNullInt;
    int Ffun_codigo = kNullInt;
    int Fsub_codigo = kNullInt;
    int Fun_codigo = kNullInt;
    std::string Fac_situacao;
    double Fac_qtde_ano_curso = 0;
    double Fac_valor_ano_curso = 0;
    double Fac_valor1 = 0;
    double Fac_valor2 = 0;
    double Fac_valor3 = 0;
    double Fac_valor4 = 0;
    double Fac_met1 = 0;
    double Fac_met2 = 0;
    double Fac_met3 = 0;
    double Fac_met4 = 0;
    int Fusuario = kNullInt;
    std::string Fdatamod;
    double Fac_metatotal = 0;
    std::string Fac_preenchermetatotal;
    int Fstatus_alteracao = kNullInt;
    int Fcdeventocontabil = kNullInt;
    int Fnclvr_lcto = kNullInt;
    int Fid_orgao = kNullInt;
    int Fid_projat = kNullInt;
    int Fid = kNullInt;
    int Fid_produto = kNullInt;

    static const TModelTable& ModelTable();
};

using TPpaAcoesArrayListClass = TModelList<TPpaAcoesModelClass>;
