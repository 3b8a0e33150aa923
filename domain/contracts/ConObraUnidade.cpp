/*
 * Builds, on the first call, the table that ties each member of a work's budget unit to its
 * snake-case and camel-case names. The snake-case names equal the columns of the unit list's
 * select in lower case, so a renamed column or alias has to change in both places.
 */
#include "domain/contracts/ConObraUnidade.hpp"

const TModelTable& TConObraUnidade::ModelTable() {
    using T = TConObraUnidade;
    static const TModelTable table = MakeModelTable<T>(
        "TConObraUnidade", std::nullopt, std::nullopt,
        {JsonField(&T::Fent_codigo, "ent_codigo", "entCodigo"),
         JsonField(&T::Fexe_ano, "exe_ano", "exeAno"),
         JsonField(&T::Fid, "id", "id"),
         JsonField(&T::Fid_obra, "id_obra", "idObra"),
         JsonField(&T::Fid_orgao, "id_orgao", "idOrgao"),
         JsonField(&T::Fobra_num, "obra_num", "obraNum"),
         JsonField(&T::Forg_ano, "org_ano", "orgAno"),
         JsonField(&T::Forg_orgao, "org_orgao", "orgOrgao"),
         JsonField(&T::Forg_unidade, "org_unidade", "orgUnidade"),
         JsonField(&T::Forg_descricao, "org_descricao", "orgDescricao"),
         JsonField(&T::Fobra_descricao, "obra_descricao", "obraDescricao"),
         JsonField(&T::Fobra_tipo, "obra_tipo", "obraTipo")});
    return table;
}
