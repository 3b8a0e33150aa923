/*
 * Describes how the error-log struct maps to ESFINGE_REMESSA_LOG, for the generic table API and
 * for the DAO built on it.
 */
#include "esfinge/EsfingeRemessaLogModel.hpp"

const TModelTable& TEsfingeRemessaLogModelClass::ModelTable() {
    using M = TEsfingeRemessaLogModelClass;
    // The ID, the message and the response carry pfNotPersisted. The two texts reach the table
    // through doSaveLog's own INSERT, which names its columns by hand, so a new column must be
    // added there as well as here.
    static const TModelTable table = MakeModelTable<M>(
        "TEsfingeRemessaLogModelClass", TTableName{"ESFINGE_REMESSA_LOG", false},
        TTableMatching{""},
        {Field(&M::Fid, "id", "id", fstInteger, pfKey | pfGenerated | pfNotPersisted),
         Field(&M::Fid_remessa_online, "id_remessa_online", "idRemessaOnline", fstInteger),
         Field(&M::Fevento, "evento", "evento", fstString),
         Field(&M::Fid_registro, "id_registro", "idRegistro", fstInteger),
         Field(&M::Fidentificador, "identificador", "identificador", fstString),
         Field(&M::Fmensagem, "mensagem", "mensagem", fstString, pfNotPersisted),
         Field(&M::Fresponse_content, "response_content", "responseContent", fstString,
               pfNotPersisted),
         Field(&M::Fdatamod, "datamod", "datamod", fstDateTime),
         Field(&M::Fusuario, "usuario", "usuario", fstInteger)});
    return table;
}
