/*
 * Ties each link field to two names, one in the underscore style and one in camel case, through a
 * single table that is built on the first call and reused afterwards.
 */
#include "domain/lots/IpcLoteItemReceita.hpp"

const TModelTable& TIpcLoteItemReceita::ModelTable() {
    using T = TIpcLoteItemReceita;
    static const TModelTable table = MakeModelTable<T>(
        "TIpcLoteItemReceita", std::nullopt, std::nullopt,
        {JsonField(&T::Fcditem, "cditem", "cditem"),
         JsonField(&T::Fcdlote, "cdlote", "cdlote"),
         JsonField(&T::Fent_codigo, "ent_codigo", "entCodigo"),
         JsonField(&T::Fexe_ano, "exe_ano", "exeAno"),
         JsonField(&T::Frec_nlanc, "rec_nlanc", "recNlanc"),
         JsonField(&T::Fid_item, "id_item", "idItem"),
         JsonField(&T::Fid, "id", "id")});
    return table;
}
