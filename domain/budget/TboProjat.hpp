#pragma once
#include <string>

#include "framework/LibRtti.hpp"
#include "framework/ModelList.hpp"

// A project or activity of the budget classification of an exercise (TBO_PROJAT), shared by
// every entity: its code PRJ_PROJAT (at least four characters, the first the kind) with its
// description and objective. PRJ_CODIGO numbers the rows within the exercise; ID is the row's
// key (the saves insert when it is below 1, the delete takes it).
struct TTboProjat : TModel<TTboProjat> {
    int Fano_criacao = kNullInt;
    std::string Fdatamod;
    int Fexe_ano = kNullInt;
    int Fid = kNullInt;
    int Fprj_codigo = kNullInt;
    std::string Fprj_descricao;
    int Fprj_mes = kNullInt;
    std::string Fprj_objetivo;
    std::string Fprj_projat;
    int Fusuario = kNullInt;

    static const TModelTable& ModelTable();
};

using TTboProjatsList = TModelListOf<TTboProjat>;
inline constexpr const char* kTboProjatsMember = "tboProjats";
