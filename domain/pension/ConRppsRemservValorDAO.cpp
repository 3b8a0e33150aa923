#include "domain/pension/ConRppsRemservValorDAO.hpp"

#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>

#include "framework/Ascii.hpp"
#include "framework/ClientData.hpp"
#include "framework/Filters.hpp"
#include "framework/ModelList.hpp"
#include "framework/Numbering.hpp"
#include "framework/StrictNumber.hpp"
#include "server/core/KvDadosCompetencia.hpp"

namespace ConRppsRemservValorDAODetail {

// One row per item of the year's catalogue, with the entity's value of the month when stored.
constexpr const char* kRows =
    "SELECT SERV.CODIGO, SERV.DESCRICAO, SERV.EXE_ANO,"
    " COALESCE(V.ENT_CODIGO, CAST(:REM_ENT AS INTEGER)) AS ENT_CODIGO,"
    " COALESCE(V.ID_REMSERVIDOR, SERV.ID) AS ID_REMSERVIDOR,"
    " COALESCE(V.MES, CAST(:REM_MES AS INTEGER)) AS MES,"
    " COALESCE(V.VALOR, 0) AS VALOR, V.ID"
    " FROM CON_RPPS_REMSERVIDOR SERV"
    " LEFT JOIN CON_RPPS_REMSERV_VALOR V ON SERV.CODIGO = V.CODIGO AND SERV.EXE_ANO = V.EXE_ANO"
    " AND V.ENT_CODIGO = :REM_ENT AND V.MES = :REM_MES"
    " WHERE SERV.EXE_ANO = :REM_EXE";

// The next number of the item's values in the entity and exercise, taken in the statement.
constexpr const char* kNextId =
    "COALESCE((SELECT MAX(E.ID) FROM CON_RPPS_REMSERV_VALOR E WHERE E.EXE_ANO = :EXE_ANO"
    " AND E.ENT_CODIGO = :ENT_CODIGO AND E.CODIGO = :CODIGO), 0) + 1";

// The upsert of a value whose ID is AId (kNextId, or the value's own ":ID").
std::string Upsert(const char* AId) {
    return std::string(
               "UPDATE OR INSERT INTO CON_RPPS_REMSERV_VALOR"
               " (ID, CODIGO, ENT_CODIGO, EXE_ANO, MES, VALOR, ID_REMSERVIDOR) VALUES (") +
           AId +
           ", :CODIGO, :ENT_CODIGO, :EXE_ANO, :MES, :VALOR, :ID_REMSERVIDOR)"
           " MATCHING (CODIGO, EXE_ANO, ENT_CODIGO, MES) RETURNING ID, CODIGO";
}

// The numbering of the values: one save at a time takes the greatest number plus one.
constexpr const char* kNumbering = "RPPS_REMSERV_VALOR";
constexpr int kWriteAttempts = 10;

// The carry-over: each item code of the catalogue, with the name of its latest year, into each
// finished exercise that lacks it.
constexpr const char* kCarryOver =
    "INSERT INTO CON_RPPS_REMSERVIDOR (CODIGO, EXE_ANO, DESCRICAO)"
    " SELECT S.CODIGO, E.EXE_ANO, S.DESCRICAO"
    " FROM CON_RPPS_REMSERVIDOR S CROSS JOIN CON_EXERCICIO E"
    " WHERE E.EXE_ORC_ATIVO = 2"
    " AND S.EXE_ANO = (SELECT MAX(L.EXE_ANO) FROM CON_RPPS_REMSERVIDOR L"
    " WHERE L.CODIGO = S.CODIGO)"
    " AND NOT EXISTS (SELECT 1 FROM CON_RPPS_REMSERVIDOR X"
    " WHERE X.CODIGO = S.CODIGO AND X.EXE_ANO = E.EXE_ANO)"
    " ORDER BY E.EXE_ANO, S.CODIGO";
constexpr int kCarryOverAttempts = 3;

// A required integer of the query: "O Query Params <name> é obrigatório" when it is absent or
// no whole number.
int RequiredInt(TRequestRef Req, const std::string& AName) {
    std::optional<int64_t> value;
    if (Req.View() != nullptr) {
        const TQueryDict& query = Req.View()->QueryValues();
        if (const auto found = query.find(AName); found != query.end())
            value = TStrictNumber::ToInt64(TAscii::Trim(found->second));
    }
    if (!value || *value < INT32_MIN || *value > INT32_MAX)
        throw std::invalid_argument("O Query Params " + AName + " é obrigatório");
    return static_cast<int>(*value);
}

// An integer column of the returned row; the no-value sentinel for null.
int IntOf(TClientDataSet& ARow, const char* AColumn) {
    const TFieldValue value = ARow.ValueByName(AColumn);
    return value.IsNull() ? kNullInt : static_cast<int>(value.AsInteger());
}

}  // namespace ConRppsRemservValorDAODetail

std::shared_ptr<TConRppsRemservValorsList> TConRppsRemservValorDAO::getConRppsRemservValor(
    TRequestRef Req) {
    using namespace ConRppsRemservValorDAODetail;
    const int exercicio = RequiredInt(Req, "exeAno");
    const int mes = RequiredInt(Req, "mes");
    TKvDadosCompetencia dados = ContextOf(Req);
    TLibFunctionsDatabase::TBoundValues scope;
    scope.Set("REM_EXE", exercicio);
    scope.Set("REM_MES", mes);
    scope.Set("REM_ENT", dados.entidade);
    return TLibFunctionsDatabase::OpenModelList<TConRppsRemservValor>(
        Req, FConnection, kRows, kConRppsRemservValorsMember, &Req.View()->QueryValues(),
        std::move(scope), " ORDER BY CODIGO");
}

TConRppsRemservValor& TConRppsRemservValorDAO::AppendEditRecord(TConRppsRemservValor& AValor,
                                                                TTipoAcaoGravar ATipoAcaoGravar,
                                                                TRequestRef) {
    using namespace ConRppsRemservValorDAODetail;
    TConRppsRemservValor& m = AValor;
    const bool numbered = ATipoAcaoGravar == TTipoAcaoGravar::tpPost;
    const std::string sql = Upsert(numbered ? kNextId : ":ID");
    // Held for every write: two saves of this server never take one number, nor meet on the
    // key of one item and month.
    TNumbering::HoldNumbering(FConnection, kNumbering);
    for (int attempt = 1;; ++attempt) {
        try {
            auto stored = FConnection.GetDataSet(sql, false);
            if (!numbered)
                stored->addParameter("ID", TFieldValue::IntegerOrNull(m.Fid));
            stored->addParameter("CODIGO", TFieldValue::IntegerOrNull(m.Fcodigo))
                .addParameter("ENT_CODIGO", TFieldValue::IntegerOrNull(m.Fent_codigo))
                .addParameter("EXE_ANO", TFieldValue::IntegerOrNull(m.Fexe_ano))
                .addParameter("MES", TFieldValue::IntegerOrNull(m.Fmes))
                .addParameter("VALOR", m.Fvalor)
                .addParameter("ID_REMSERVIDOR", TFieldValue::IntegerOrNull(m.Fid_remservidor))
                .open();
            TClientDataSet& rows = stored->DataSet();
            if (!rows.IsEmpty()) {
                rows.First();
                m.Fid = IntOf(rows, "ID");
                m.Fcodigo = IntOf(rows, "CODIGO");
            }
            return m;
        } catch (const TDatabaseError& e) {
            // A writer that does not hold the numbering inserted the number, or the item and
            // month, meanwhile: once it committed, the statement runs again and takes the next
            // number, or updates that row.
            if (!e.IsUniqueViolation() || attempt >= kWriteAttempts)
                throw;
        }
    }
}

bool TConRppsRemservidorDAO::AppendEditRecord() {
    using namespace ConRppsRemservValorDAODetail;
    for (int attempt = 1;; ++attempt) {
        try {
            return FConnection.ExecuteSql(kCarryOver) > 0;
        } catch (const TDatabaseError& e) {
            if (!e.IsUniqueViolation() || attempt >= kCarryOverAttempts)
                throw;
        }
    }
}
