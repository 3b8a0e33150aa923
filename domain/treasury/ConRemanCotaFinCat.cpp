/*
 * Ties each member of a reallocation item to two names, one with underscores and one in camel case
 * for JSON. The table is a function-local static, so the first call builds it and later calls
 * return the same object. A member without an entry here is not mapped.
 */
#include "domain/treasury/ConRemanCotaFinCat.hpp"

const TModelTable& TConRemanCotaFinCat::ModelTable() {
    using T = TConRemanCotaFinCat;
    static const TModelTable table = MakeModelTable<T>(
        "TConRemanCotaFinCat", std::nullopt, std::nullopt,
        {JsonField(&T::Fcat_codreduzido, "cat_codreduzido", "catCodreduzido"),
         JsonField(&T::Fcodigo, "codigo", "codigo"),
         JsonField(&T::Fent_codigo, "ent_codigo", "entCodigo"),
         JsonField(&T::Fexe_ano, "exe_ano", "exeAno"),
         JsonField(&T::Fid, "id", "id"),
         JsonField(&T::Fid_remanejamento, "id_remanejamento", "idRemanejamento"),
         JsonField(&T::Ftipo, "tipo", "tipo"),
         JsonField(&T::Fvalor, "valor", "valor"),
         JsonField(&T::Fcat_descricao, "cat_descricao", "catDescricao"),
         JsonField(&T::Fnatureza_despesa, "natureza_despesa", "naturezaDespesa")});
    return table;
}
