#include "generic_api/ConSysUsersModel.hpp"

const TModelTable& TConSysUsersModelClass::ModelTable() {
    using T = TConSysUsersModelClass;
    static const TModelTable table = MakeModelTable<T>(
        "TConSysUsersModelClass", TTableName{"CON_SYS_USERS", true}, TTableMatching{""},
        {Field(&T::Fuser_id, "user_id", "userId", fstInteger, pfKey | pfRequired),
         Field(&T::Fuser_name, "user_name", "userName", fstString, pfRequired),
         Field(&T::Fdatacad, "datacad", "datacad", fstDate),
         Field(&T::Fuser_pws, "user_pws", "userPws", fstString, pfSecret),
         Field(&T::Fuser_path_impres, "user_path_impres", "userPathImpres", fstString),
         Field(&T::Fuser_ano_ativo, "user_ano_ativo", "userAnoAtivo", fstInteger),
         Field(&T::Fuser_entidade_ativa, "user_entidade_ativa", "userEntidadeAtiva", fstInteger),
         Field(&T::Fdata_ult_backup, "data_ult_backup", "dataUltBackup", fstDate),
         Field(&T::Fuser_pessoal, "user_pessoal", "userPessoal", fstInteger),
         Field(&T::Fskinpadrao, "skinpadrao", "skinpadrao", fstInteger),
         Field(&T::Fcorfoco, "corfoco", "corfoco", fstString),
         Field(&T::Fcorcampofundo, "corcampofundo", "corcampofundo", fstString),
         Field(&T::Fcorcampofonte, "corcampofonte", "corcampofonte", fstString),
         Field(&T::Fusuario, "usuario", "usuario", fstInteger),
         Field(&T::Fdatamod, "datamod", "datamod", fstDate),
         Field(&T::Fgru_codigo, "gru_codigo", "gruCodigo", fstInteger),
         Field(&T::Fuser_grupo, "user_grupo", "userGrupo", fstInteger),
         Field(&T::Fuser_status, "user_status", "userStatus", fstString),
         Field(&T::Fuser_desabilitado, "user_desabilitado", "userDesabilitado", fstInteger,
               pfRequired),
         Field(&T::Femail, "email", "email", fstString),
         Field(&T::Fuser_cpf, "user_cpf", "userCpf", fstString),
         Field(&T::Fuser_nome, "user_nome", "userNome", fstString),
         Field(&T::Fuser_pwshash, "user_pwshash", "userPwshash", fstString, pfSecret),
         Field(&T::Fuser_crc, "user_crc", "userCrc", fstString),
         Field(&T::Farq_repositorio, "arq_repositorio", "arqRepositorio", fstString),
         Field(&T::Fprestador_servicos, "prestador_servicos", "prestadorServicos", fstString)});
    return table;
}
