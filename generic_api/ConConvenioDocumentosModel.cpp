/*
 * Ties each member of a document to its column, its outside name, its type and its flags.
 */
#include "generic_api/ConConvenioDocumentosModel.hpp"

const TModelTable& TConConvenioDocumentosModelClass::ModelTable() {
    using M = TConConvenioDocumentosModelClass;
    // Built on the first call and shared afterwards. The matching columns tell apart two files of
    // one agreement and nature by name. The id is generated, and descricao is not persisted
    // because the list computes it.
    static const TModelTable table = MakeModelTable<M>(
        "TConConvenioDocumentosModelClass", TTableName{"CON_CONVENIO_DOCUMENTOS", true},
        TTableMatching{"ID_CONVENIO,ID_NATUREZA_ARQUIVO,NOME_ARQUIVO"},
        {Field(&M::Fid, "id", "id", fstInteger, pfKey | pfNotPersisted | pfGenerated),
         Field(&M::Fid_convenio, "id_convenio", "idConvenio", fstInteger,
               pfForeignKey | pfRequired),
         Field(&M::Fid_natureza_arquivo, "id_natureza_arquivo", "idNaturezaArquivo", fstInteger,
               pfForeignKey | pfRequired),
         Field(&M::Fnome_arquivo, "nome_arquivo", "nomeArquivo", fstString),
         Field(&M::Furl, "url", "url", fstString),
         Field(&M::Fid_remessa, "id_remessa", "idRemessa", fstInteger),
         Field(&M::Fdescricao, "descricao", "descricao", fstString, pfNotPersisted)});
    return table;
}
