#pragma once
#include <string>

#include "framework/LibRtti.hpp"
#include "framework/ModelList.hpp"

// An action of the multi-year plan (PPA_ACOES) of an entity and exercise: AC_CODIGO numbers it
// within both, ID is the row's key. Its budget classification: the organ/unit row of TBO_ORGAO
// (ORG_CODIGO, ID_ORGAO) with the unit UN_CODIGO, the function and subfunction, the programme,
// the project or activity (PRJ_CODIGO, ID_PROJAT) and the product. AC_VALOR1..4 and
// AC_MET1..4 are the values and physical goals of the plan's four years. CDEVENTOCONTABIL and
// NCLVR_LCTO are read, never written. orgao_unidade, prj_descricao, codigo_formatado and
// valor_no_ano (the value of the exercise's year of the plan) are filled only by the list
// with classification.
struct TPpaAcoes : TModel<TPpaAcoes> {
    int Fac_codigo = kNullInt;
    double Fac_met1 = 0;
    double Fac_met2 = 0;
    double Fac_met3 = 0;
    double Fac_met4 = 0;
    double Fac_metatotal = 0;
    std::string Fac_preenchermetatotal;
    double Fac_qtde_ano_curso = 0;
    std::string Fac_situacao;
    double Fac_valor1 = 0;
    double Fac_valor2 = 0;
    double Fac_valor3 = 0;
    double Fac_valor4 = 0;
    double Fac_valor_ano_curso = 0;
    int Fcdeventocontabil = kNullInt;
    std::string Fdatamod;
    int Fent_codigo = kNullInt;
    int Fexe_ano = kNullInt;
    int Ffun_codigo = kNullInt;
    int Fid = kNullInt;
    int Fid_orgao = kNullInt;
    int Fid_projat = kNullInt;
    int Fnclvr_lcto = kNullInt;
    int Forg_codigo = kNullInt;
    int Fprj_codigo = kNullInt;
    int Fprod_codigo = kNullInt;
    int Fpro_codigo = kNullInt;
    int Fstatus_alteracao = kNullInt;
    int Fsub_codigo = kNullInt;
    int Fun_codigo = kNullInt;
    int Fusuario = kNullInt;
    std::string Forgao_unidade;
    std::string Fprj_descricao;
    std::string Fcodigo_formatado;
    double Fvalor_no_ano = 0;

    static const TModelTable& ModelTable();
};

using TPpaAcoessList = TModelListOf<TPpaAcoes>;
inline constexpr const char* kPpaAcoessMember = "ppaAcoess";
