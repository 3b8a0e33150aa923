#pragma once
#include <string>

#include "framework/ModelBase.hpp"
#include "generic_api/ModelListBase.hpp"

// PPA_ACOES_METAS_REALIZADAS: Physical goals planned and achieved per action and exercise;
// ID_REMESSA stays null until the goal is sent.
struct TPpaAcoesMetasRealizadasModelClass : TModel<TPpaAcoesMetasRealizadasModelClass> {
    int Fid = kNullInt;
    int Fid_acao = kNullInt;
    int Fac_codigo = kNullInt;
    int Fent_codigo = kNullInt;
    int Fexe_ano = kNullInt;
    double Fvalor_meta = 0;
    double Fmeta_realizada = 0;
    std::string Fdatamod;
    int Fusuario = kNullInt;
    int Fid_remessa = kNullInt;

    static const TModelTable& ModelTable();
};

using TPpaAcoesMetasRealizadasArrayListClass = TModelList<TPpaAcoesMetasRealizadasModelClass>;
