/*
 * Ties each member of an access-plan entry to a snake_case and a camelCase name, so that the
 * generic model code can fill and write it.
 */
#include "domain/entities/ConPlanoAcesso.hpp"

const TModelTable& TConPlanoAcesso::ModelTable() {
    using T = TConPlanoAcesso;
    // Built on the first call and shared afterwards. The snake_case names are the columns of
    // TConPlanoAcessoDAO's select in lower case; a new column needs a member, a line here and a
    // place in that DAO's statements.
    static const TModelTable table = MakeModelTable<T>(
        "TConPlanoAcesso", std::nullopt, std::nullopt,
        {JsonField(&T::Fid, "id", "id"), JsonField(&T::Fgru_codigo, "gru_codigo", "gruCodigo"),
         JsonField(&T::Face_sistema, "ace_sistema", "aceSistema"),
         JsonField(&T::Face_codigo, "ace_codigo", "aceCodigo"),
         JsonField(&T::Face_descricao, "ace_descricao", "aceDescricao"),
         JsonField(&T::Face_inserir, "ace_inserir", "aceInserir"),
         JsonField(&T::Face_alterar, "ace_alterar", "aceAlterar"),
         JsonField(&T::Face_excluir, "ace_excluir", "aceExcluir"),
         JsonField(&T::Face_consultar, "ace_consultar", "aceConsultar"),
         JsonField(&T::Face_habilitar, "ace_habilitar", "aceHabilitar"),
         JsonField(&T::Fusuario, "usuario", "usuario"),
         JsonField(&T::Fdatamod, "datamod", "datamod"),
         JsonField(&T::Face_permissoes, "ace_permissoes", "acePermissoes")});
    return table;
}
