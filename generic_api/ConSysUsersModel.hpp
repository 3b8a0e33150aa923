#pragma once
#include <string>

#include "framework/ModelBase.hpp"
#include "generic_api/ModelListBase.hpp"

// CON_SYS_USERS: the system's users (login name, password fields, personal data, e-mail, group
// and preferences). The body is stored: a save writes only the members it carries. "userPws"
// and "userPwshash" are saved like any member and never answered.
struct TConSysUsersModelClass : TModel<TConSysUsersModelClass> {
    int Fuser_id = kNullInt;
    std::string Fuser_name;  // the login name
    std::string Fdatacad;
    std::string Fuser_pws;
    std::string Fuser_path_impres;
    int Fuser_ano_ativo = kNullInt;
    int Fuser_entidade_ativa = kNullInt;
    std::string Fdata_ult_backup;
    int Fuser_pessoal = kNullInt;
    int Fskinpadrao = kNullInt;
    std::string Fcorfoco;
    std::string Fcorcampofundo;
    std::string Fcorcampofonte;
    int Fusuario = kNullInt;
    std::string Fdatamod;
    int Fgru_codigo = kNullInt;
    int Fuser_grupo = kNullInt;
    std::string Fuser_status;
    int Fuser_desabilitado = kNullInt;
    std::string Femail;
    std::string Fuser_cpf;
    std::string Fuser_nome;  // the person's full name
    std::string Fuser_pwshash;  // the hash the login compares
    std::string Fuser_crc;
    std::string Farq_repositorio;
    std::string Fprestador_servicos;

    static const TModelTable& ModelTable();
};

using TConSysUsersArrayListClass = TModelList<TConSysUsersModelClass>;
