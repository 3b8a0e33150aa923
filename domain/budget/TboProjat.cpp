/*
 * Gives the members of a TTboProjat row their lower-case and camel-case names, such as prj_codigo
 * and prjCodigo, in one table that callers share.
 */
#include "domain/budget/TboProjat.hpp"

const TModelTable& TTboProjat::ModelTable() {
    using T = TTboProjat;
    // Initialised once, on the first call; static storage keeps the returned reference valid
    // afterwards.
    static const TModelTable table = MakeModelTable<T>(
        "TTboProjat", std::nullopt, std::nullopt,
        {JsonField(&T::Fano_criacao, "ano_criacao", "anoCriacao"),
         JsonField(&T::Fdatamod, "datamod", "datamod"),
         JsonField(&T::Fexe_ano, "exe_ano", "exeAno"), JsonField(&T::Fid, "id", "id"),
         JsonField(&T::Fprj_codigo, "prj_codigo", "prjCodigo"),
         JsonField(&T::Fprj_descricao, "prj_descricao", "prjDescricao"),
         JsonField(&T::Fprj_mes, "prj_mes", "prjMes"),
         JsonField(&T::Fprj_objetivo, "prj_objetivo", "prjObjetivo"),
         JsonField(&T::Fprj_projat, "prj_projat", "prjProjat"),
         JsonField(&T::Fusuario, "usuario", "usuario")});
    return table;
}
