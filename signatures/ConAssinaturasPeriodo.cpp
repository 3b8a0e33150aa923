/*
 * Ties every field of a term to its column name and its JSON name in a single table.
 */
#include "signatures/ConAssinaturasPeriodo.hpp"

const TModelTable& TConAssinaturasPeriodo::ModelTable() {
    using T = TConAssinaturasPeriodo;
    // Built on the first call and kept for the life of the program, so the returned reference
    // stays valid. A field added to the struct needs its entry here too.
    static const TModelTable table = MakeModelTable<T>(
        "TConAssinaturasPeriodo", std::nullopt, std::nullopt,
        {JsonField(&T::Fid, "id", "id"),
         JsonField(&T::Fcodigo_assinatura, "codigo_assinatura", "codigoAssinatura"),
         JsonField(&T::Fent_codigo, "ent_codigo", "entCodigo"),
         JsonField(&T::Forg_orgao, "org_orgao", "orgOrgao"),
         JsonField(&T::Forg_unidade, "org_unidade", "orgUnidade"),
         JsonField(&T::Fdata_inicial, "data_inicial", "dataInicial"),
         JsonField(&T::Fdata_final, "data_final", "dataFinal"),
         JsonField(&T::Fcargo, "cargo", "cargo"), JsonField(&T::Fportaria, "portaria", "portaria"),
         JsonField(&T::Fent_nome, "ent_nome", "entNome"),
         JsonField(&T::Forg_descricao, "org_descricao", "orgDescricao")});
    return table;
}
