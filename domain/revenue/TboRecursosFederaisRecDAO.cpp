/*
 * Reads, writes and deletes the revenue rows that hang from a notification. A row is tied to its
 * notification twice: by ID_RECURSO, which the delete of a whole notification uses, and by CODIGO
 * with EXE_ANO, under which ITEM is numbered. The caller fills these members before a save, since
 * no request reaches it here.
 */
#include "domain/revenue/TboRecursosFederaisRecDAO.hpp"

#include <stdexcept>
#include <string>

#include "framework/Numbering.hpp"
#include "server/core/KvDadosCompetencia.hpp"

namespace TboRecursosFederaisRecDAODetail {

constexpr const char* kTable = "TBO_RECURSOS_FEDERAIS_REC";

// The revenue's code as its parts joined by '.': the deduction only when there is one, the
// last three parts only after 2018.
const char* const kRubrica =
    "COALESCE(R.REO_CATECONOMICA, '')"
    " || CASE WHEN COALESCE(R.REO_DEDUCAO, '') <> '' THEN '.' || R.REO_DEDUCAO ELSE '' END"
    " || '.' || COALESCE(R.REO_FONTE, '') || '.' || COALESCE(R.REO_SUBFONTE, '')"
    " || '.' || COALESCE(R.REO_RUBRICA, '') || '.' || COALESCE(R.REO_ALINEA, '')"
    " || '.' || COALESCE(R.REO_SUBALINEA, '') || '.' || COALESCE(R.REO_SUBALINEA1, '')"
    " || CASE WHEN R.EXE_ANO > 2018 THEN '.' || COALESCE(R.REO_SUBALINEA2, '')"
    " || '.' || COALESCE(R.REO_DET5, '') || '.' || COALESCE(R.REO_DET6, '') ELSE '' END";

}  // namespace TboRecursosFederaisRecDAODetail

// Hands the request's own query to the other overload, which does the work.
std::shared_ptr<TTboRecursosFederaisRecsList> TTboRecursosFederaisRecDAO::getRecursosFederaisRec(
    TRequestRef Req) {
    return getRecursosFederaisRec(Req, RequestQuery(Req));
}

// The exercise still comes from the request's context, even when AFilter replaces its query.
// DISTINCT also covers the joined description and formatted code, and the inner join leaves out a
// row whose ID_RECEITA matches no revenue.
std::shared_ptr<TTboRecursosFederaisRecsList> TTboRecursosFederaisRecDAO::getRecursosFederaisRec(
    TRequestRef Req, const TQueryDict& AFilter) {
    using namespace TboRecursosFederaisRecDAODetail;
    TKvDadosCompetencia dados = ContextOf(Req);
    const std::string inner =
        std::string("SELECT DISTINCT FR.CODIGO, FR.EXE_ANO, FR.COD_RECEITA, FR.VALOR,"
                    " FR.ENT_CODIGO, FR.ID_RECURSO, FR.ITEM, FR.ID, FR.ID_RECEITA,"
                    " R.REO_DESCRICAO, ") +
        kRubrica +
        " AS RUBRICA FROM TBO_RECURSOS_FEDERAIS_REC FR"
        " JOIN TBO_RECEITA R ON (FR.ID_RECEITA = R.ID)"
        " WHERE FR.EXE_ANO = :REC_EXE";
    TLibFunctionsDatabase::TBoundValues scope;
    scope.Set("REC_EXE", dados.exercicio);
    // A detail receives every row of its notification: no paging there.
    const bool detalhe =
        Req.View() != nullptr && Req.View()->Path().find("/detalhe") != std::string::npos;
    // Without a view, or on a path lacking "/detalhe", paging stays on.
    return TEmpRecords::List<TTboRecursosFederaisRec>(
        Req, AFilter, FConnection, inner, kTboRecursosFederaisRecsMember, std::move(scope),
        " ORDER BY TMP.ITEM", !detalhe);
}

TTboRecursosFederaisRec& TTboRecursosFederaisRecDAO::AppendEditRecord(
    TTboRecursosFederaisRec& ARecursosFederaisRec, TTipoAcaoGravar ATipoAcaoGravar) {
    using namespace TboRecursosFederaisRecDAODetail;
    TTboRecursosFederaisRec& m = ARecursosFederaisRec;
    // The 0 stands where the notification's own save passes the user's id.
    TEmpRecords::TWrite write = TEmpRecords::Prepare(m, TTboRecursosFederaisRec::Columns(), true, 0);
    // Brings back the row's id and its item as stored; with no returned row the model is left as
    // it was.
    const auto take = [&](const std::shared_ptr<IDataSet>& AStored) {
        TClientDataSet& rows = AStored->DataSet();
        if (rows.IsEmpty())
            return;
        rows.First();
        m.Fid = TEmpRecords::IntOf(rows.ValueByName("ID"));
        m.Fitem = TEmpRecords::IntOf(rows.ValueByName("ITEM"));
    };
    if (ATipoAcaoGravar == TTipoAcaoGravar::tpPost) {
        // A plain INSERT under the greatest item of the notification plus one: the unique item
        // key refuses one another save took meanwhile, and the next one is tried.
        TNumbering::InsertWithNextNumber(
            FConnection, kTable, "ITEM",
            [&](int ANumber) {
                // Set on every attempt, so a retry never sends the refused number again. With
                // items 1, 2 and 4 stored, the first attempt uses 5; the gap at 3 is not filled.
                write.Set("ITEM", TFieldValue(ANumber));
                take(TEmpRecords::Run(FConnection, kTable, write, "", "ID, ITEM"));
            },
            "EXE_ANO = " + std::to_string(m.Fexe_ano) + " AND CODIGO = " +
                std::to_string(m.Fcodigo));
        return m;
    }
    // ITEM starts over in each notification and CODIGO in each exercise, so it takes all three
    // columns to name one row.
    take(TEmpRecords::Run(FConnection, kTable, write, "CODIGO, EXE_ANO, ITEM", "ID, ITEM"));
    return m;
}

// Matches on the row's own id; false means no row had it.
bool TTboRecursosFederaisRecDAO::DeleteRecordById(int Aid) {
    return FConnection.ExecuteSql("DELETE FROM TBO_RECURSOS_FEDERAIS_REC WHERE ID = ?",
                                  {TFieldValue(Aid)}) > 0;
}

bool TTboRecursosFederaisRecDAO::DeleteRecordByRecurso(int Aid) {
    // ID_RECURSO holds the notification's ID, not its CODIGO, which other exercises reuse. False
    // only says that there were no rows, which is normal for a notification without any.
    return FConnection.ExecuteSql("DELETE FROM TBO_RECURSOS_FEDERAIS_REC WHERE ID_RECURSO = ?",
                                  {TFieldValue(Aid)}) > 0;
}
