/*
 * Maps the model's fields to their columns and property names, with id as the required key.
 */
#include "generic_api/TiDocumentoComprobatorioModel.hpp"

const TModelTable& TTiDocumentoComprobatorioModelClass::ModelTable() {
    // Built on the first call, with thread-safe initialisation, then shared by reference for the
    // rest of the program.
    static const TModelTable table = MakeModelTable<TTiDocumentoComprobatorioModelClass>(
        "TTiDocumentoComprobatorioModelClass", TTableName{"TI_DOCUMENTO_COMPROBATORIO", false},
        TTableMatching{""},
        {Field(&TTiDocumentoComprobatorioModelClass::Fid, "id", "id", fstInteger,
               pfKey | pfRequired),
         Field(&TTiDocumentoComprobatorioModelClass::Ftipo, "tipo", "tipo", fstString),
         Field(&TTiDocumentoComprobatorioModelClass::Fdescricao, "descricao", "descricao",
               fstString)});
    return table;
}
