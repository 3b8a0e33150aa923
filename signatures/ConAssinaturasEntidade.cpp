/*
 * Ties each field of a signatory's entity link to its column name and its JSON name, in one table
 * built on the first call.
 */
#include "signatures/ConAssinaturasEntidade.hpp"

const TModelTable& TConAssinaturasEntidade::ModelTable() {
    using T = TConAssinaturasEntidade;
    static const TModelTable table = MakeModelTable<T>(
        "TConAssinaturasEntidade", std::nullopt, std::nullopt,
        {JsonField(&T::Fid, "id", "id"),
         JsonField(&T::Fcodigo_assinatura, "codigo_assinatura", "codigoAssinatura"),
         JsonField(&T::Fent_codigo, "ent_codigo", "entCodigo"),
         JsonField(&T::Fent_nome, "ent_nome", "entNome")});
    return table;
}
