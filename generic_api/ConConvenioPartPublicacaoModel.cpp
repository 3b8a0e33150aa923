/*
 * Ties each member of a unit and publication pair to its column, outside name, type and flags.
 */
#include "generic_api/ConConvenioPartPublicacaoModel.hpp"

const TModelTable& TConConvenioPartPublicacaoModelClass::ModelTable() {
    using M = TConConvenioPartPublicacaoModelClass;
    // Agreement, unit and publication match together, so the pair 1 and 2 under agreement 5 is not
    // the same row as under agreement 6.
    static const TModelTable table = MakeModelTable<M>(
        "TConConvenioPartPublicacaoModelClass", TTableName{"CON_CONVENIO_PART_PUBLICACAO", true},
        TTableMatching{"ID_CONVENIO,COD_UG,ID_PUBLICACAO"},
        {Field(&M::Fid, "id", "id", fstInteger, pfKey | pfNotPersisted | pfGenerated),
         Field(&M::Fid_convenio, "id_convenio", "idConvenio", fstInteger,
               pfForeignKey | pfRequired),
         Field(&M::Fcod_ug, "cod_ug", "codUg", fstInteger, pfRequired),
         Field(&M::Fid_publicacao, "id_publicacao", "idPublicacao", fstInteger, pfRequired),
         Field(&M::Fid_remessa, "id_remessa", "idRemessa", fstInteger)});
    return table;
}
