/*
 * Maps calendar events to their table. The id is a required key also marked as generated, while
 * the entity, year and user are ordinary fields with no required flag.
 */
#include "planning_tables/ConEventosCalendarioModel.hpp"

const TModelTable& TConEventosCalendarioModelClass::ModelTable() {
    // The two dates are std::string members declared as fstDate, so the table description, not the
    // C++ type, tells dates from plain text.
    static const TModelTable table = MakeModelTable<TConEventosCalendarioModelClass>(
        "TConEventosCalendarioModelClass", TTableName{"CON_EVENTOS_CALENDARIO", false},
        TTableMatching{""},
        {Field(&TConEventosCalendarioModelClass::Fent_codigo, "ent_codigo", "entCodigo",
               fstInteger),
         Field(&TConEventosCalendarioModelClass::Ftitulo, "titulo", "titulo", fstString),
         Field(&TConEventosCalendarioModelClass::Fdt_inicio, "dt_inicio", "dtInicio", fstDate),
         Field(&TConEventosCalendarioModelClass::Fdt_final, "dt_final", "dtFinal", fstDate),
         Field(&TConEventosCalendarioModelClass::Fusuario, "usuario", "usuario", fstInteger),
         Field(&TConEventosCalendarioModelClass::Fexe_ano, "exe_ano", "exeAno", fstInteger),
         Field(&TConEventosCalendarioModelClass::Fid, "id", "id", fstInteger,
               pfKey | pfRequired | pfGenerated)});
    return table;
}
