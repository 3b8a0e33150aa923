/*
 * Declares the row type for TBO_SUBFUNCAO together with its list alias. Integer fields start as
 * kNullInt and texts start empty, so a fresh object carries no values until something fills it.
 */
#pragma once
#include <string>

#include "framework/ModelBase.hpp"
#include "generic_api/ModelListBase.hpp"

// TBO_SUBFUNCAO: Budget subfunctions and how the education reports treat them.
struct TTboSubfuncaoModelClass : TModel<TTboSubfuncaoModelClass> {
    int Fsub_codigo = kNullInt;
    std::string Fsub_subfuncao;
    std::string Fsub_descricao;
    int Ffun_codigo = kNullInt;
    int Fusuario = kNullInt;
    std::string Fdatamod;
    std::string Fmde;
    std::string Ftipo_ensino;
    std::string Frelatorio_gastos;
    std::string Fdemonstra_dem_mde;

    static const TModelTable& ModelTable();
};

using TTboSubfuncaoArrayListClass = TModelList<TTboSubfuncaoModelClass>;
