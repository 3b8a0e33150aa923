/*
 * Ties the fields of a council meeting to their JSON names, including the three descriptive ones
 * that the list query computes or joins in.
 */
#include "domain/creditors/Conselho_reuniaoModel.hpp"

const TModelTable& TConselhoReuniao::ModelTable() {
    using T = TConselhoReuniao;
    // Built once, on the first call, and shared by reference afterwards. A field added to the
    // struct needs its own entry here with both of its names.
    static const TModelTable table = MakeModelTable<T>(
        "TConselhoReuniao", std::nullopt, std::nullopt,
        {JsonField(&T::Farq_repositorio, "arq_repositorio", "arqRepositorio"),
         JsonField(&T::Fcm_codigo, "cm_codigo", "cmCodigo"),
         JsonField(&T::Fdata, "data", "data"),
         JsonField(&T::Fdatainicio, "datainicio", "datainicio"),
         JsonField(&T::Fdatamod, "datamod", "datamod"),
         JsonField(&T::Fid, "id", "id"),
         JsonField(&T::Fid_documento, "id_documento", "idDocumento"),
         JsonField(&T::Fnomearqtexto, "nomearqtexto", "nomearqtexto"),
         JsonField(&T::Ftipo, "tipo", "tipo"),
         JsonField(&T::Ftipo_reuniao, "tipo_reuniao", "tipoReuniao"),
         JsonField(&T::Fcm_tipo, "cm_tipo", "cmTipo"),
         JsonField(&T::Fcm_tipo_descricao, "cm_tipo_descricao", "cmTipoDescricao"),
         JsonField(&T::Fusuario, "usuario", "usuario")});
    return table;
}
