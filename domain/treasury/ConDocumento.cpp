/*
 * Ties each TConDocumento field to a column name and a JSON name; getConDocumento uses the same
 * table to turn query keys into conditions and an order.
 */
#include "domain/treasury/ConDocumento.hpp"

const TModelTable& TConDocumento::ModelTable() {
    using T = TConDocumento;
    // Built on the first call and shared by later ones. A field is matched by its column name, so
    // an entry here needs the same alias in the DAO's kSource.
    static const TModelTable table = MakeModelTable<T>(
        "TConDocumento", std::nullopt, std::nullopt,
        {JsonField(&T::Fdoc_codigo, "doc_codigo", "docCodigo"),
         JsonField(&T::Fdoc_documento, "doc_documento", "docDocumento"),
         JsonField(&T::Fdoc_sicom, "doc_sicom", "docSicom"),
         JsonField(&T::Fdoc_sicom_desc, "doc_sicom_desc", "docSicomDesc"),
         JsonField(&T::Fdoc_tipo, "doc_tipo", "docTipo"),
         JsonField(&T::Fdoc_tipo_desc, "doc_tipo_desc", "docTipoDesc"),
         JsonField(&T::Fdoc_tipodocumento, "doc_tipodocumento", "docTipodocumento"),
         JsonField(&T::Foperacoes, "operacoes", "operacoes"),
         JsonField(&T::Fusuario, "usuario", "usuario"),
         JsonField(&T::Fdatamod, "datamod", "datamod"),
         JsonField(&T::Fcfg_pode_alterar, "cfg_pode_alterar", "cfgPodeAlterar")});
    return table;
}
