/*
 * Describes the event row to the generic model layer, pairing each listed member with a column
 * name, a camel-case name and a field type; the table is built once, on the first call, and shared
 * afterwards.
 */
#include "esfinge/EsfingeListEventosModel.hpp"

const TModelTable& TEsfingeListEventosModelClass::ModelTable() {
    using M = TEsfingeListEventosModelClass;
    static const TModelTable table = MakeModelTable<M>(
        "TEsfingeListEventosModelClass", TTableName{"ESFINGE_LIST_EVENTOS", false},
        TTableMatching{""},
        {Field(&M::Fordem, "ordem", "ordem", fstInteger),
         Field(&M::Feventos, "eventos", "eventos", fstString),
         Field(&M::Fevento_abrev, "evento_abrev", "eventoAbrev", fstString),
         Field(&M::Fid_evento, "id_evento", "idEvento", fstInteger),
         Field(&M::Fdata_lancamento, "data_lancamento", "dataLancamento", fstDate)});
    return table;
}
