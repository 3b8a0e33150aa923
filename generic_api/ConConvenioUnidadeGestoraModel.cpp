#include "generic_api/ConConvenioUnidadeGestoraModel.hpp"

const TModelTable& TConConvenioUnidadeGestoraModelClass::ModelTable() {
    using M = TConConvenioUnidadeGestoraModelClass;
    static const TModelTable table = MakeModelTable<M>(
        "TConConvenioUnidadeGestoraModelClass", TTableName{"CON_CONVENIO_UNIDADE_GESTORA", true},
        TTableMatching{"ID_CONVENIO,COD_UG"},
        {Field(&M::Fid, "id", "id", fstInteger, pfKey | pfRequired | pfNotPersisted | pfGenerated),
         Field(&M::Fid_convenio, "id_convenio", "idConvenio", fstInteger,
               pfForeignKey | pfRequired),
         Field(&M::Fcod_ug, "cod_ug", "codUg", fstInteger, pfRequired),
         Field(&M::Fid_remessa, "id_remessa", "idRemessa", fstInteger, pfForeignKey),
         Field(&M::Fnome_ug, "nome_ug", "nomeUg", fstString, pfForeignKey | pfNotPersisted)});
    return table;
}
