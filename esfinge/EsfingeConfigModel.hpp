#pragma once
#include <string>

#include "framework/ModelBase.hpp"
#include "generic_api/ModelListBase.hpp"

// ESFINGE_CONFIG: one row per management unit (UG) that reports to the audit court's e-Sfinge
// service: its code at the court, its two environment tokens and the environment it reports to
// (AMBIENTE 1 homologation, anything else production), and the entity it reports for.
struct TEsfingeConfigModelClass : TModel<TEsfingeConfigModelClass> {
    int Fcod_ug = kNullInt;
    std::string Fnome;
    std::string Fcnpj;
    std::string Fnome_ua;
    std::string Fnome_ug;
    std::string Fsituacao;
    std::string Fdata_inicio;
    std::string Fdata_termino;
    std::string Ftoken_homologacao;
    std::string Ftoken_producao;
    int Fambiente = kNullInt;
    // The entity whose users act as the UG (see TEsfingeUgAccess); none on older rows.
    int Fent_codigo = kNullInt;

    static const TModelTable& ModelTable();
};

using TEsfingeConfigArrayListClass = TModelList<TEsfingeConfigModelClass>;
