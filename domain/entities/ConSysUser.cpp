/*
 * Describes the JSON form of a user, of a link between a user and an entity, and of a user
 * together with those links. The first two are plain field tables; the full user adds its
 * "entidades" list on top of the user's own fields when it is written out.
 */
#include "domain/entities/ConSysUser.hpp"

const TModelTable& TConSysUser::ModelTable() {
    using T = TConSysUser;
    // Flags go with the field: the two password members carry pfSecret and the two dates
    // pfSuppressZero. Keep them when a line is moved or copied, since nothing else here sets these
    // fields apart.
    static const TModelTable table = MakeModelTable<T>(
        "TConSysUser", std::nullopt, std::nullopt,
        {JsonField(&T::Fdatacad, "datacad", "datacad", pfSuppressZero),
         JsonField(&T::Fdatamod, "datamod", "datamod", pfSuppressZero),
         JsonField(&T::Femail, "email", "email"),
         JsonField(&T::Fgru_codigo, "gru_codigo", "gruCodigo"),
         JsonField(&T::Fuser_ano_ativo, "user_ano_ativo", "userAnoAtivo"),
         JsonField(&T::Fuser_cpf, "user_cpf", "userCpf"),
         JsonField(&T::Fuser_crc, "user_crc", "userCrc"),
         JsonField(&T::Fuser_desabilitado, "user_desabilitado", "userDesabilitado"),
         JsonField(&T::Fuser_entidade_ativa, "user_entidade_ativa", "userEntidadeAtiva"),
         JsonField(&T::Fuser_grupo, "user_grupo", "userGrupo"),
         JsonField(&T::Fuser_id, "user_id", "userId"),
         JsonField(&T::Fuser_name, "user_name", "userName"),
         JsonField(&T::Fuser_nome, "user_nome", "userNome"),
         JsonField(&T::Fuser_pessoal, "user_pessoal", "userPessoal"),
         JsonField(&T::Fuser_pws, "user_pws", "userPws", pfSecret),
         JsonField(&T::Fuser_pwshash, "user_pwshash", "userPwshash", pfSecret),
         JsonField(&T::Fuser_status, "user_status", "userStatus"),
         JsonField(&T::Fusuario, "usuario", "usuario")});
    return table;
}

const TModelTable& TUserEntidade::ModelTable() {
    using T = TUserEntidade;
    static const TModelTable table =
        MakeModelTable<T>("TUserEntidade", std::nullopt, std::nullopt,
                          {JsonField(&T::Fcod_usuario, "cod_usuario", "codUsuario"),
                           JsonField(&T::Fdatamod, "datamod", "datamod", pfSuppressZero),
                           JsonField(&T::Fent_codigo, "ent_codigo", "entCodigo"),
                           JsonField(&T::Fusuario, "usuario", "usuario"),
                           JsonField(&T::Fent_nome, "ent_nome", "entNome")});
    return table;
}

TJson TConSysUserFull::Marshal() const {
    TJson json = TConSysUser::Marshal();
    TJson entidades = TJson::array();
    // Each item is dereferenced without a test, so Entidades must not hold null pointers, unlike
    // the plan list of a user group. A user without entities is written with an empty array, so
    // the member is always present.
    for (const auto& entidade : Entidades) entidades.push_back(entidade->Marshal());
    json["entidades"] = std::move(entidades);
    return json;
}
