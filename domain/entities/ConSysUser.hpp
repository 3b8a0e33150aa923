#pragma once
#include <memory>
#include <string>
#include <vector>

#include "framework/DateTime.hpp"
#include "framework/ModelBase.hpp"
#include "framework/ModelList.hpp"

// A user of the system (CON_SYS_USERS). The two password members are read from bodies and
// saved, never answered.
struct TConSysUser : TModel<TConSysUser> {
    TDateTime Fdatacad;
    TDateTime Fdatamod;
    std::string Femail;
    int Fgru_codigo = kNullInt;
    int Fuser_ano_ativo = kNullInt;
    std::string Fuser_cpf;
    std::string Fuser_crc;
    int Fuser_desabilitado = kNullInt;
    int Fuser_entidade_ativa = kNullInt;
    int Fuser_grupo = kNullInt;
    int Fuser_id = kNullInt;
    std::string Fuser_name;
    std::string Fuser_nome;
    int Fuser_pessoal = kNullInt;
    std::string Fuser_pws;
    std::string Fuser_pwshash;
    std::string Fuser_status;
    int Fusuario = kNullInt;

    static const TModelTable& ModelTable();
};

// A link of a user to an entity it may work in (CON_USUARIO_ENTIDADE), with the entity's name.
struct TUserEntidade : TModel<TUserEntidade> {
    int Fcod_usuario = kNullInt;
    TDateTime Fdatamod;
    int Fent_codigo = kNullInt;
    int Fusuario = kNullInt;
    std::string Fent_nome;

    static const TModelTable& ModelTable();
};

// A user with the entities it is linked to, answered after the user's members as "entidades".
struct TConSysUserFull : TConSysUser {
    std::vector<std::shared_ptr<TUserEntidade>> Entidades;
    TPaginacao Paginacao;

    TJson Marshal() const override;
};

using TConSysUserList = TModelListOf<TConSysUser>;
using TUserEntidadesList = TModelListOf<TUserEntidade>;

// The member names of the two lists in answers.
inline constexpr const char* kConSysUsersMember = "conSysUsers";
inline constexpr const char* kUserEntidadesMember = "userEntidades";
