/*
 * Lists, writes and deletes the reports that signatories sign at entity level, and supplies the
 * organ-level query that the DAO for organs and units uses as well. The per-report list reads its
 * parameters from the query, picks one of two SQL texts by organ, binds the values that text names
 * and leaves filtering and paging to OpenModelList. Both texts join the assigned signatories with
 * the remaining candidates. A save settles the system and the order first, then writes one row per
 * report, signatory and system.
 */
#include "signatures/ConRelatAssinDAO.hpp"

#include <stdexcept>

#include "framework/Ascii.hpp"
#include "framework/DateTime.hpp"
#include "framework/ModelList.hpp"
#include "framework/Numbering.hpp"
#include "framework/StrictNumber.hpp"
#include "server/core/KvDadosCompetencia.hpp"
#include "server/http/HorseRequest.hpp"
#include "signatures/SignatureValues.hpp"

namespace ConRelatAssinDAODetail {

// The left join keeps an assignment whose report is not in the catalogue, with a NULL description.
// The catalogue is matched on code and system together, so a report of another system with the
// same code does not lend its description.
constexpr const char* kPlain =
    "SELECT R.COD_RELATORIO, R.COD_ASSIN, R.SISTEMA, R.USUARIO, R.DATAMOD, R.ORDEM, R.ID,"
    " C.DESCRICAO FROM CON_RELAT_ASSIN R"
    " LEFT JOIN CON_RELATORIOS C ON (C.CODIGO = R.COD_RELATORIO AND C.SISTEMA = R.SISTEMA)";

// Assigned signatories of the request's entity with a term at entity level, and the entity's
// other signatories valid on the reference day.
constexpr const char* kEntityLevel =
    "SELECT MAX(L.ID) AS ID, MAX(L.ORDEM) AS ORDEM, L.COD_ASSIN, L.NOME, L.CARGO,"
    " L.TEMASS AS TEM_ASSINATURA, L.SISTEMA, CAST(:REL_CODIGO AS INTEGER) AS COD_RELATORIO"
    " FROM (SELECT COALESCE(R.ID, 0) AS ID, COALESCE(R.ORDEM, 0) AS ORDEM, A.CODIGO AS COD_ASSIN,"
    " A.NOME, A.CARGO, 1 AS TEMASS, R.SISTEMA"
    " FROM CON_ASSINATURAS A"
    " JOIN CON_RELAT_ASSIN R ON (R.COD_ASSIN = A.CODIGO AND R.COD_RELATORIO = :REL_CODIGO"
    " AND R.SISTEMA = :REL_SISTEMA)"
    " WHERE EXISTS (SELECT 1 FROM CON_ASSINATURAS_ENTIDADE E"
    " WHERE E.CODIGO_ASSINATURA = A.CODIGO AND E.ENT_CODIGO = :REL_ENT)"
    " AND EXISTS (SELECT 1 FROM CON_ASSINATURAS_PERIODO P WHERE P.CODIGO_ASSINATURA = A.CODIGO"
    " AND P.ENT_CODIGO = :REL_ENT AND P.ORG_ORGAO = '00' AND P.ORG_UNIDADE = '000')"
    " UNION"
    " SELECT 0, 99999, A.CODIGO, A.NOME, A.CARGO, 0, CAST(:REL_SISTEMA AS VARCHAR(1))"
    " FROM CON_ASSINATURAS A"
    " WHERE EXISTS (SELECT 1 FROM CON_ASSINATURAS_ENTIDADE E"
    " WHERE E.CODIGO_ASSINATURA = A.CODIGO AND E.ENT_CODIGO = :REL_ENT)"
    " AND A.DT_INICIAL <= :REL_DATA AND A.DT_FINAL >= :REL_DATA"
    " AND NOT EXISTS (SELECT 1 FROM CON_RELAT_ASSIN R WHERE R.COD_ASSIN = A.CODIGO"
    " AND R.COD_RELATORIO = :REL_CODIGO AND R.SISTEMA = :REL_SISTEMA)) L"
    " GROUP BY L.COD_ASSIN, L.NOME, L.CARGO, L.TEMASS, L.SISTEMA";

// A value of blanks only counts as not given, so "sistema= " also yields the default.
std::string QueryText(const THorseRequest& Req, const char* AKey, const char* ADefault) {
    const std::string text = TAscii::Trim(Req.QueryValue(AKey));
    return text.empty() ? std::string(ADefault) : text;
}

// The day the entity-level candidates must be valid on: the last of the request's month, or
// 31 January for system "O".
TDateTime ReferenceDay(const std::string& ASistema, const TKvDadosCompetencia& ADados) {
    if (ASistema == "O")
        return TDateTime::Encode(ADados.exercicio, 1, 31);
    // A month outside 1 to 12 falls back to December. Year 2024 with month 2 gives 29 February
    // 2024, and with month 13 it gives 31 December 2024.
    const int month = ADados.competencia >= 1 && ADados.competencia <= 12 ? ADados.competencia : 12;
    return TDateTime::Encode(ADados.exercicio, month, DaysInMonth(ADados.exercicio, month));
}

}  // namespace ConRelatAssinDAODetail

namespace TRelatAssinQuery {

// The column name becomes part of the SQL text, since an alias cannot be a bound parameter, so
// callers pass a fixed literal and no request text.
std::string OrganLevel(const char* ASignatoryColumn) {
    const std::string column = ASignatoryColumn;
    // Applied to both halves of the union. A signatory who is assigned but has no term for this
    // organ and unit fails the first half here and the second by the NOT EXISTS, and so is not
    // listed at all.
    const std::string term =
        " AND EXISTS (SELECT 1 FROM CON_ASSINATURAS_PERIODO P WHERE P.CODIGO_ASSINATURA = A.CODIGO"
        " AND P.ORG_ORGAO = :REL_ORGAO AND P.ORG_UNIDADE = :REL_UNIDADE)";
    // Repeats the conditions of the join in the first half. That keeps the halves disjoint, which
    // is why UNION ALL is enough; a condition changed in one place only would list a signatory
    // twice or lose one.
    const std::string assigned =
        "SELECT 1 FROM CON_UNI_ASSIN U WHERE U.ASS_CODIGO = A.CODIGO AND U.SISTEMA = 'C'"
        " AND U.COD_RELATORIO = :REL_CODIGO AND U.ORG_ORGAO = :REL_ORGAO"
        " AND U.ORG_UNIDADE = :REL_UNIDADE";
    // Signatory 5 assigned with order 2 comes out as order 2 and TEM_ASSINATURA 1, while an
    // unassigned signatory 8 comes out as id 0, order 99999 and 0. The outer MAX reduces several
    // assignment rows of one signatory to a single line. The casts give the bare parameters in the
    // select list a type, which the database cannot infer there.
    return "SELECT MAX(L.ID) AS ID, MAX(L.ORDEM) AS ORDEM, L.ASSINATURA AS " + column +
           ", L.NOME, L.CARGO, L.TEMASS AS TEM_ASSINATURA,"
           " CAST(:REL_SISTEMA AS VARCHAR(1)) AS SISTEMA,"
           " CAST(:REL_CODIGO AS INTEGER) AS COD_RELATORIO"
           " FROM (SELECT U.ID, COALESCE(U.ORDEM, 0) AS ORDEM, A.CODIGO AS ASSINATURA, A.NOME,"
           " A.CARGO, 1 AS TEMASS FROM CON_ASSINATURAS A"
           " JOIN CON_UNI_ASSIN U ON (U.ASS_CODIGO = A.CODIGO AND U.SISTEMA = 'C'"
           " AND U.COD_RELATORIO = :REL_CODIGO AND U.ORG_ORGAO = :REL_ORGAO"
           " AND U.ORG_UNIDADE = :REL_UNIDADE) WHERE 1=1" +
           term +
           " UNION ALL"
           " SELECT 0, 99999, A.CODIGO, A.NOME, A.CARGO, 0 FROM CON_ASSINATURAS A"
           " WHERE NOT EXISTS (" +
           assigned + ")" + term +
           ") L GROUP BY L.ASSINATURA, L.NOME, L.CARGO, L.TEMASS";
}

int CodRelatorio(const THorseRequest& Req) {
    // Only a missing parameter gets this message; one that is present but blank or not a number is
    // left to NamedInt.
    if (Req.Query.find("codRelatorio") == Req.Query.end())
        throw std::invalid_argument("O query params codRelatorio é obrigatório");
    const std::string text = TAscii::Trim(Req.QueryValue("codRelatorio"));
    return TStrictNumber::NamedInt("codRelatorio", text);
}

}  // namespace TRelatAssinQuery

std::shared_ptr<TConRelatAssinsList> TConRelatAssinDAO::getConRelatAssinaturas(THorseRequest& Req) {
    using namespace ConRelatAssinDAODetail;
    // Read first, so a request without a report fails before the context is read or a query is
    // built.
    const int codigo = TRelatAssinQuery::CodRelatorio(Req);
    const std::string sistema = QueryText(Req, "sistema", "C");
    const std::string orgao = QueryText(Req, "orgao", "00");
    const std::string unidade = QueryText(Req, "unidade", "000");
    const TKvDadosCompetencia dados = ContextOf(Req);
    TLibFunctionsDatabase::TBoundValues scope;
    scope.Set("REL_CODIGO", codigo);
    scope.Set("REL_SISTEMA", sistema);
    std::string sql;
    // Each branch binds just the parameters its SQL names. "orgao=02" with no unit asks for organ
    // 02, unit 000; with organ 00 the unit is ignored.
    if (orgao != "00") {
        scope.Set("REL_ORGAO", orgao);
        scope.Set("REL_UNIDADE", unidade);
        sql = TRelatAssinQuery::OrganLevel("COD_ASSIN");
    } else {
        scope.Set("REL_ENT", dados.entidade);
        // The day limits only the candidates. An assigned signatory stays in the list after the
        // validity dates have passed, so the assignment can still be seen and removed.
        scope.Set("REL_DATA", ReferenceDay(sistema, dados));
        sql = kEntityLevel;
    }
    // Order 99999 places the candidates after the assigned signatories, as long as real orders
    // stay below it. The code breaks ties, which keeps the sequence stable from page to page.
    return TLibFunctionsDatabase::OpenModelList<TConRelatAssin>(
        Req, FConnection, sql, kConRelatAssinsMember, &Req.Query, std::move(scope),
        " ORDER BY ORDEM, COD_ASSIN");
}

std::shared_ptr<TConRelatAssinsList> TConRelatAssinDAO::getConRelatAssin(THorseRequest& Req) {
    return getConRelatAssin(Req, RequestQuery(Req));
}

std::shared_ptr<TConRelatAssinsList> TConRelatAssinDAO::getConRelatAssin(
    THorseRequest& Req, const TQueryDict& AFilter) {
    return TLibFunctionsDatabase::OpenModelList<TConRelatAssin>(
        Req, FConnection, ConRelatAssinDAODetail::kPlain, kConRelatAssinsMember, &AFilter, {},
        " ORDER BY COD_RELATORIO, ORDEM, ID");
}

TConRelatAssin& TConRelatAssinDAO::AppendEditRecord(TConRelatAssin& ARelat, TTipoAcaoGravar,
                                                    THorseRequest& Req) {
    using namespace TSignatureValues;
    TConRelatAssin& R = ARelat;
    // Trimmed before the write because the system is part of the match: " C" and "C" have to reach
    // the same row.
    R.Fsistema = TAscii::Trim(R.Fsistema);
    if (R.Fsistema.empty())
        R.Fsistema = "C";
    // Two saves of one report never compute the same next order.
    const int ordem = R.Fordem > 0 ? R.Fordem
                                   : TNumbering::NextHeldNumber(
                                         FConnection, "CON_RELAT_ASSIN_ORDEM", "CON_RELAT_ASSIN",
                                         "ORDEM",
                                         "SISTEMA = 'C' AND COD_RELATORIO = " +
                                             std::to_string(R.Fcod_relatorio));
    // The incoming id takes no part in choosing the row. Saving the same report, signatory and
    // system again updates user, date and order and returns the existing id. A user id of 0 or
    // less is stored as NULL.
    const int id = Returning(
        FConnection,
        "UPDATE OR INSERT INTO CON_RELAT_ASSIN (COD_RELATORIO, COD_ASSIN, SISTEMA, USUARIO, "
        "DATAMOD,"
        " ORDEM) VALUES (:COD_RELATORIO, :COD_ASSIN, :SISTEMA, :USUARIO, CURRENT_DATE, :ORDEM)"
        " MATCHING (COD_RELATORIO, COD_ASSIN, SISTEMA) RETURNING ID",
        {{"COD_RELATORIO", Integer(R.Fcod_relatorio)},
         {"COD_ASSIN", Integer(R.Fcod_assin)},
         {"SISTEMA", TFieldValue(R.Fsistema)},
         {"USUARIO", Positive(ContextOf(Req).idusuario)},
         {"ORDEM", TFieldValue(ordem)}},
        "ID");
    // Without a returned row the record keeps its previous id.
    if (id > 0)
        R.Fid = id;
    return R;
}

bool TConRelatAssinDAO::DeleteRecordById(int Aid) {
    return TSignatureValues::Delete(FConnection, "DELETE FROM CON_RELAT_ASSIN WHERE ID = ?", Aid);
}

// Removes the signatory from every report and system at entity level; the assignments per organ
// and unit are in another table and stay.
bool TConRelatAssinDAO::DeleteRecordByAssinatura(int Aid) {
    return TSignatureValues::Delete(FConnection, "DELETE FROM CON_RELAT_ASSIN WHERE COD_ASSIN = ?",
                                    Aid);
}

bool TConRelatAssinDAO::DeleteRecordByRelatorios(int Aid) {
    return TSignatureValues::Delete(FConnection,
                                    "DELETE FROM CON_RELAT_ASSIN WHERE COD_RELATORIO = ?", Aid);
}
