/*
 * Ties each TConPrevReceita field to its column and JSON names, so that the DAO's list can fill,
 * filter and order the entries.
 */
#include "domain/treasury/ConPrevReceita.hpp"

const TModelTable& TConPrevReceita::ModelTable() {
    using T = TConPrevReceita;
    // Built once, on the first call. The three fstDate entries are strings in the struct.
    // reo_descricao and rubrica are no columns of CON_PREV_RECEITA: the list's join with
    // TBO_RECEITA supplies them.
    static const TModelTable table = MakeModelTable<T>(
        "TConPrevReceita", std::nullopt, std::nullopt,
        {Field(&T::Fdatamod, "datamod", "datamod", fstDate),
         JsonField(&T::Fent_codigo, "ent_codigo", "entCodigo"),
         JsonField(&T::Fexe_ano, "exe_ano", "exeAno"),
         JsonField(&T::Fid, "id", "id"),
         Field(&T::Fpre_data, "pre_data", "preData", fstDate),
         Field(&T::Fpre_data_realizada, "pre_data_realizada", "preDataRealizada", fstDate),
         JsonField(&T::Fpre_dia, "pre_dia", "preDia"),
         JsonField(&T::Fpre_mes, "pre_mes", "preMes"),
         JsonField(&T::Fpre_nlanc, "pre_nlanc", "preNlanc"),
         JsonField(&T::Fpre_valor, "pre_valor", "preValor"),
         JsonField(&T::Freo_codigo, "reo_codigo", "reoCodigo"),
         JsonField(&T::Fusuario, "usuario", "usuario"),
         JsonField(&T::Freo_descricao, "reo_descricao", "reoDescricao"),
         JsonField(&T::Frubrica, "rubrica", "rubrica"),
         JsonField(&T::Fid_receita, "id_receita", "idReceita")});
    return table;
}
