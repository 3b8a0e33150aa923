/*
 * Maps the opening hours of an entity to CON_ENTIDADE_HORARIO, lists them, and saves them one at a
 * time. A save builds a single update-or-insert statement with UpsertSql, runs it, and copies the
 * returned key back into the object it was given.
 */
#include "domain/entities/ConEntidadeHorario.hpp"

#include <stdexcept>

#include "framework/FirebirdLiterals.hpp"
#include "framework/LibRtti.hpp"
#include "server/http/HorseRequest.hpp"

// Built on the first call and shared by later ones. Each entry ties a member to its column name
// and its JSON name, so a new member needs an entry here.
const TModelTable& TConEntidadeHorario::ModelTable() {
    static const TModelTable table = MakeModelTable<TConEntidadeHorario>(
        "TConEntidadeHorario", std::nullopt, std::nullopt,
        {JsonField(&TConEntidadeHorario::Fage_manha_incio, "age_manha_incio", "ageManhaIncio"),
         JsonField(&TConEntidadeHorario::Fage_manha_termino, "age_manha_termino",
                   "ageManhaTermino"),
         JsonField(&TConEntidadeHorario::Fage_tarde_inicio, "age_tarde_inicio", "ageTardeInicio"),
         JsonField(&TConEntidadeHorario::Fage_tarde_termino, "age_tarde_termino",
                   "ageTardeTermino"),
         JsonField(&TConEntidadeHorario::Fent_codigo, "ent_codigo", "entCodigo"),
         JsonField(&TConEntidadeHorario::Fid, "id", "id"),
         JsonField(&TConEntidadeHorario::Fstatus, "status", "status")});
    return table;
}

namespace ConEntidadeHorarioDetail {

constexpr const char* kSelectHorarios =
    "SELECT ID, ENT_CODIGO, AGE_MANHA_INCIO, AGE_MANHA_TERMINO, AGE_TARDE_INICIO,"
    " AGE_TARDE_TERMINO, STATUS FROM CON_ENTIDADE_HORARIO";

// Status 0 writes NULL for the time whatever the object holds, so saving with that status erases
// the four stored times.
std::string TimeLiteral(const TConEntidadeHorario& AHour, const std::string& ATime) {
    return AHour.Fstatus == 0 ? std::string("NULL") : TLibFunctions::TimeToFBTime(ATime);
}

}  // namespace ConEntidadeHorarioDetail

std::shared_ptr<TConEntidadeHorariosList> TConEntidadeHorarioDAO::getEntidadeHorarios(
    THorseRequest& Req) {
    return TLibFunctionsDatabase::OpenModelList<TConEntidadeHorario>(
        Req, FConnection, ConEntidadeHorarioDetail::kSelectHorarios, kConEntidadeHorariosMember,
        &Req.Query);
}

// The times are written into the text as literals, while ID, ENT_CODIGO and STATUS remain named
// parameters that the caller must add. A row is updated only when both ID and ENT_CODIGO match;
// otherwise the statement inserts.
std::string TConEntidadeHorarioDAO::UpsertSql(const TConEntidadeHorario& AEntidadeHorario) {
    using ConEntidadeHorarioDetail::TimeLiteral;
    const TConEntidadeHorario& h = AEntidadeHorario;
    return "UPDATE OR INSERT INTO CON_ENTIDADE_HORARIO (ID, ENT_CODIGO, AGE_MANHA_INCIO,"
           " AGE_MANHA_TERMINO, AGE_TARDE_INICIO, AGE_TARDE_TERMINO, STATUS) VALUES (:ID,"
           " :ENT_CODIGO, " +
           TimeLiteral(h, h.Fage_manha_incio) + ", " + TimeLiteral(h, h.Fage_manha_termino) + ", " +
           TimeLiteral(h, h.Fage_tarde_inicio) + ", " + TimeLiteral(h, h.Fage_tarde_termino) +
           ", :STATUS) MATCHING (ID, ENT_CODIGO) RETURNING ID, ENT_CODIGO";
}

TConEntidadeHorario& TConEntidadeHorarioDAO::AppendEditRecord(TConEntidadeHorario& AEntidadeHorario,
                                                              TTipoAcaoGravar ATipoAcaoGravar) {
    {
        // The statement is opened rather than executed because RETURNING answers with a row. The
        // inner block releases the data set before the method returns.
        auto saved = FConnection.GetDataSet(UpsertSql(AEntidadeHorario), false);
        saved->addParameter("ID", AEntidadeHorario.Fid)
            .addParameter("ENT_CODIGO", AEntidadeHorario.Fent_codigo)
            .addParameter("STATUS", AEntidadeHorario.Fstatus)
            .open();
        TClientDataSet& row = saved->DataSet();
        // Without a returned row the object keeps the key it came with.
        if (!row.IsEmpty()) {
            row.First();
            AEntidadeHorario.Fid = static_cast<int>(row.ValueByName("ID").AsInteger());
            AEntidadeHorario.Fent_codigo =
                static_cast<int>(row.ValueByName("ENT_CODIGO").AsInteger());
        }
    }
    return AEntidadeHorario;
}
