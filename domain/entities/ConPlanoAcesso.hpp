#pragma once
#include <string>

#include "framework/ModelBase.hpp"
#include "framework/ModelList.hpp"

// One entry of a group's access plan (CON_PLANO_ACESSO): a screen or function of a system
// with the group's rights on it. An entry is identified by group, system and code; ID is
// numbered by the database. Its SQL is written by TConPlanoAcessoDAO.
struct TConPlanoAcesso : TModel<TConPlanoAcesso> {
    int Fid = kNullInt;
    int Fgru_codigo = kNullInt;
    std::string Face_sistema;
    int Face_codigo = kNullInt;
    std::string Face_descricao;
    std::string Face_inserir;
    std::string Face_alterar;
    std::string Face_excluir;
    std::string Face_consultar;
    std::string Face_habilitar;
    int Fusuario = kNullInt;
    std::string Fdatamod;
    int Face_permissoes = kNullInt;

    static const TModelTable& ModelTable();
};

using TConPlanoAcessoArrayList = TModelListOf<TConPlanoAcesso>;
inline constexpr const char* kConPlanoAcessoMember = "conPlanoAcessoArray";
