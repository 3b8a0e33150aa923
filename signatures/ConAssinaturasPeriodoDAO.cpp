/*
 * Lists, writes and deletes the terms of signatories on the connection the DAO holds by reference.
 * A save fills a blank organ and unit, looks for a stored row with the same six identifying
 * values, and from that chooses between an insert under a new id and an UPDATE OR INSERT matched
 * on those values. Values feeds the search and both writes, so its columns and those of kColumns
 * have to change together.
 */
#include "signatures/ConAssinaturasPeriodoDAO.hpp"

#include "framework/Ascii.hpp"
#include "framework/ModelList.hpp"
#include "framework/Numbering.hpp"
#include "server/http/HorseRequest.hpp"
#include "signatures/SignatureValues.hpp"

namespace ConAssinaturasPeriodoDAODetail {

// The inner join drops a term whose entity has no row, while the left join keeps one whose organ
// is not registered, with an empty description. MAX with the grouping folds several organ rows for
// the same organ and unit into one, so a term is not listed twice.
constexpr const char* kRows =
    "SELECT P.ID, P.CODIGO_ASSINATURA, P.PORTARIA, P.CARGO, P.ENT_CODIGO, P.DATA_INICIAL,"
    " P.DATA_FINAL, P.ORG_ORGAO, P.ORG_UNIDADE, E.ENT_NOME,"
    " COALESCE(MAX(T.ORG_DESCRICAO), '') AS ORG_DESCRICAO"
    " FROM CON_ASSINATURAS_PERIODO P"
    " JOIN CON_ENTIDADE E ON (E.ENT_CODIGO = P.ENT_CODIGO)"
    " LEFT JOIN TBO_ORGAO T ON (T.ORG_ORGAO = P.ORG_ORGAO AND T.ORG_UNIDADE = P.ORG_UNIDADE"
    " AND T.ENT_CODIGO = P.ENT_CODIGO)"
    " GROUP BY P.ID, P.CODIGO_ASSINATURA, P.PORTARIA, P.CARGO, P.ENT_CODIGO, P.DATA_INICIAL,"
    " P.DATA_FINAL, P.ORG_ORGAO, P.ORG_UNIDADE, E.ENT_NOME";

// The columns of a term, in the order of its values.
std::vector<std::pair<std::string, TFieldValue>> Values(const TConAssinaturasPeriodo& P) {
    using namespace TSignatureValues;
    // The first six entries identify a term and SameTerm cuts the list after them, so a new
    // descriptive column belongs after DATA_FINAL.
    return {{"CODIGO_ASSINATURA", Integer(P.Fcodigo_assinatura)},
            {"ENT_CODIGO", Integer(P.Fent_codigo)},
            {"ORG_ORGAO", Text(P.Forg_orgao, "00")},
            {"ORG_UNIDADE", Text(P.Forg_unidade, "000")},
            {"DATA_INICIAL", Date(P.Fdata_inicial)},
            {"DATA_FINAL", Date(P.Fdata_final)},
            {"CARGO", Text(P.Fcargo)},
            {"PORTARIA", Text(P.Fportaria)}};
}

// Starts with a space because it is appended directly to the table name.
constexpr const char* kColumns =
    " (ID, CODIGO_ASSINATURA, ENT_CODIGO, ORG_ORGAO, ORG_UNIDADE, DATA_INICIAL, DATA_FINAL, CARGO,"
    " PORTARIA) VALUES (:ID, :CODIGO_ASSINATURA, :ENT_CODIGO, :ORG_ORGAO, :ORG_UNIDADE,"
    " :DATA_INICIAL, :DATA_FINAL, :CARGO, :PORTARIA)";

// The stored term with the same signatory, entity, organ, unit and dates; 0 when none.
int SameTerm(IConnection& AConnection, const TConAssinaturasPeriodo& P) {
    auto values = Values(P);
    // Drops CARGO and PORTARIA, which the search has no parameters for. Two terms that differ only
    // in these count as the same one.
    values.resize(6);
    // IS NOT DISTINCT FROM lets a NULL date equal a NULL date. With a plain = a stored term
    // without a final date would not be found again.
    return TSignatureValues::Returning(
        AConnection,
        "SELECT FIRST 1 ID FROM CON_ASSINATURAS_PERIODO WHERE CODIGO_ASSINATURA = :CODIGO_ASSINATURA"
        " AND ENT_CODIGO = :ENT_CODIGO AND ORG_ORGAO = :ORG_ORGAO AND ORG_UNIDADE = :ORG_UNIDADE"
        " AND DATA_INICIAL IS NOT DISTINCT FROM :DATA_INICIAL"
        " AND DATA_FINAL IS NOT DISTINCT FROM :DATA_FINAL ORDER BY ID",
        values, "ID");
}

}  // namespace ConAssinaturasPeriodoDAODetail

std::shared_ptr<TConAssinaturasPeriodosList> TConAssinaturasPeriodoDAO::getConAssinaturasPeriodo(
    THorseRequest& Req) {
    return getConAssinaturasPeriodo(Req, RequestQuery(Req));
}

std::shared_ptr<TConAssinaturasPeriodosList> TConAssinaturasPeriodoDAO::getConAssinaturasPeriodo(
    THorseRequest& Req, const TQueryDict& AFilter) {
    // The text may stand anywhere in the path. Such a call hands over an empty request reference,
    // so no paging is read from the request.
    const bool detail = Req.Path().find("/detalhe") != std::string::npos;
    return TLibFunctionsDatabase::OpenModelList<TConAssinaturasPeriodo>(
        detail ? TRequestRef() : TRequestRef(Req), FConnection,
        ConAssinaturasPeriodoDAODetail::kRows, kConAssinaturasPeriodosMember, &AFilter, {},
        " ORDER BY ID");
}

TConAssinaturasPeriodo& TConAssinaturasPeriodoDAO::AppendEditRecord(
    TConAssinaturasPeriodo& APeriodo, TTipoAcaoGravar ATipoAcaoGravar) {
    using namespace ConAssinaturasPeriodoDAODetail;
    TConAssinaturasPeriodo& P = APeriodo;
    // The record answers what is written: a blank organ or unit is the whole entity.
    if (TAscii::Trim(P.Forg_orgao).empty())
        P.Forg_orgao = "00";
    if (TAscii::Trim(P.Forg_unidade).empty())
        P.Forg_unidade = "000";
    // Searched before any write, because the answer decides both the statement and the id.
    const int same = SameTerm(FConnection, P);
    if (same <= 0 && (ATipoAcaoGravar == TTipoAcaoGravar::tpPost || P.Fid <= 0)) {
        // A new id is taken by a plain insert: the key refuses one a concurrent save took.
        P.Fid = TNumbering::InsertWithNextNumber(
            FConnection, "CON_ASSINATURAS_PERIODO", "ID", [&](int AId) {
                // Built afresh inside the lambda, so ID is appended once per call and each insert
                // carries the number it was given.
                auto values = Values(P);
                values.emplace_back("ID", AId);
                TSignatureValues::Returning(
                    FConnection, std::string("INSERT INTO CON_ASSINATURAS_PERIODO") + kColumns +
                                     " RETURNING ID",
                    values, "ID");
            });
        return P;
    }
    auto values = Values(P);
    // The id of the stored row wins over the incoming one, since the update also writes ID. If row
    // 7 holds the term and the record arrives with id 12, row 7 keeps its id and the record leaves
    // with 7.
    values.emplace_back("ID", same > 0 ? TFieldValue(same) : TSignatureValues::Integer(P.Fid));
    const int id = TSignatureValues::Returning(
        FConnection,
        std::string("UPDATE OR INSERT INTO CON_ASSINATURAS_PERIODO") + kColumns +
            " MATCHING (CODIGO_ASSINATURA, ENT_CODIGO, ORG_ORGAO, ORG_UNIDADE, DATA_INICIAL,"
            " DATA_FINAL) RETURNING ID",
        values, "ID");
    // A result of 0 means no row came back, and the record then keeps the id it had.
    if (id > 0)
        P.Fid = id;
    return P;
}

bool TConAssinaturasPeriodoDAO::DeleteRecordById(int Aid) {
    return TSignatureValues::Delete(FConnection, "DELETE FROM CON_ASSINATURAS_PERIODO WHERE ID = ?",
                                    Aid);
}

bool TConAssinaturasPeriodoDAO::DeleteRecordByAssinatura(int Aid) {
    return TSignatureValues::Delete(
        FConnection, "DELETE FROM CON_ASSINATURAS_PERIODO WHERE CODIGO_ASSINATURA = ?", Aid);
}
