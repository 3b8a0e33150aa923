/*
 * Lists, writes and deletes the organs and units a signatory answers for. The list starts from the
 * stored links and looks up each description separately, so a link appears even when its organ has
 * no description. Writing goes by signatory, organ and unit together, which keeps one row for each
 * such combination.
 */
#include "signatures/ConAssinaturasOrgaoDAO.hpp"

#include "framework/ModelList.hpp"
#include "server/core/KvDadosCompetencia.hpp"
#include "server/http/HorseRequest.hpp"
#include "signatures/SignatureValues.hpp"

namespace ConAssinaturasOrgaoDAODetail {

// The organ's description in the request's exercise, else in its earliest exercise.
constexpr const char* kRows =
    "SELECT O.CODIGO_ASSINATURA, O.ORG_ORGAO, O.ORG_UNIDADE, O.RESP_PADRAO_EMP,"
    " O.RESP_PADRAO_LIQ, O.RESP_PADRAO_PAG, O.ID,"
    " COALESCE(NULLIF(TRIM((SELECT MAX(T.ORG_DESCRICAO) FROM TBO_ORGAO T"
    " WHERE T.ORG_ORGAO = O.ORG_ORGAO AND T.ORG_UNIDADE = O.ORG_UNIDADE"
    " AND T.EXE_ANO = :ORG_EXE)), ''),"
    " (SELECT FIRST 1 T.ORG_DESCRICAO FROM TBO_ORGAO T"
    " WHERE T.ORG_ORGAO = O.ORG_ORGAO AND T.ORG_UNIDADE = O.ORG_UNIDADE ORDER BY T.EXE_ANO))"
    " AS ORG_DESCRICAO"
    " FROM CON_ASSINATURAS_ORGAO O";

}  // namespace ConAssinaturasOrgaoDAODetail

// Passes the request's query on as the filter; callers with another filter use the second form
// directly.
std::shared_ptr<TConAssinaturasOrgaosList> TConAssinaturasOrgaoDAO::getConAssinaturasOrgao(
    THorseRequest& Req) {
    return getConAssinaturasOrgao(Req, RequestQuery(Req));
}

std::shared_ptr<TConAssinaturasOrgaosList> TConAssinaturasOrgaoDAO::getConAssinaturasOrgao(
    THorseRequest& Req, const TQueryDict& AFilter) {
    TLibFunctionsDatabase::TBoundValues scope;
    // The exercise only chooses the description and does not narrow the rows. The subquery takes
    // MAX because several rows may share organ, unit and exercise, and it may return just one
    // value.
    scope.Set("ORG_EXE", ContextOf(Req).exercicio);
    // Here the filter does reach the SQL, unlike in the entities' list: without "codigoAssinatura"
    // in it, the links of other signatories come too.
    return TLibFunctionsDatabase::OpenModelList<TConAssinaturasOrgao>(
        Req, FConnection, ConAssinaturasOrgaoDAODetail::kRows, kConAssinaturasOrgaosMember,
        &AFilter, std::move(scope), " ORDER BY ID");
}

TConAssinaturasOrgao& TConAssinaturasOrgaoDAO::AppendEditRecord(TConAssinaturasOrgao& AOrgao,
                                                                TTipoAcaoGravar) {
    using namespace TSignatureValues;
    // Saving the same organ and unit again for a signatory updates its three flags and keeps the
    // row's id. The action parameter is unnamed because inserts and updates run the same
    // statement.
    const int id = Returning(
        FConnection,
        "UPDATE OR INSERT INTO CON_ASSINATURAS_ORGAO (CODIGO_ASSINATURA, ORG_ORGAO, ORG_UNIDADE,"
        " RESP_PADRAO_EMP, RESP_PADRAO_LIQ, RESP_PADRAO_PAG) VALUES (:CODIGO_ASSINATURA,"
        " :ORG_ORGAO, :ORG_UNIDADE, :RESP_PADRAO_EMP, :RESP_PADRAO_LIQ, :RESP_PADRAO_PAG)"
        " MATCHING (CODIGO_ASSINATURA, ORG_ORGAO, ORG_UNIDADE) RETURNING ID",
        {{"CODIGO_ASSINATURA", Integer(AOrgao.Fcodigo_assinatura)},
         {"ORG_ORGAO", Text(AOrgao.Forg_orgao)},
         {"ORG_UNIDADE", Text(AOrgao.Forg_unidade)},
         {"RESP_PADRAO_EMP", Text(AOrgao.Fresp_padrao_emp, "N")},
         {"RESP_PADRAO_LIQ", Text(AOrgao.Fresp_padrao_liq, "N")},
         {"RESP_PADRAO_PAG", Text(AOrgao.Fresp_padrao_pag, "N")}},
        "ID");
    // The returned id replaces the record's; when none comes back, the old one stays.
    if (id > 0)
        AOrgao.Fid = id;
    return AOrgao;
}

bool TConAssinaturasOrgaoDAO::DeleteRecordById(int Aid) {
    return TSignatureValues::Delete(FConnection, "DELETE FROM CON_ASSINATURAS_ORGAO WHERE ID = ?",
                                    Aid);
}

// Takes the signatory's code, not a link's id as DeleteRecordById does, and removes all its organs
// and units.
bool TConAssinaturasOrgaoDAO::DeleteRecordByAssinatura(int Aid) {
    return TSignatureValues::Delete(
        FConnection, "DELETE FROM CON_ASSINATURAS_ORGAO WHERE CODIGO_ASSINATURA = ?", Aid);
}
