/*
 * Lists all entities with a signatory's links marked on them, and writes or deletes those links.
 * The list is driven by the entity table, so a screen can show linked and unlinked entities
 * together. Saving goes by the pair of signatory and entity, not by id.
 */
#include "signatures/ConAssinaturasEntidadeDAO.hpp"

#include "framework/Ascii.hpp"
#include "framework/ModelList.hpp"
#include "framework/StrictNumber.hpp"
#include "server/http/HorseRequest.hpp"
#include "signatures/SignatureValues.hpp"

// Hands the request's own query to the second form, which does the work.
std::shared_ptr<TConAssinaturasEntidadesList> TConAssinaturasEntidadeDAO::getConAssinaturasEntidade(
    THorseRequest& Req) {
    return getConAssinaturasEntidade(Req, RequestQuery(Req));
}

std::shared_ptr<TConAssinaturasEntidadesList> TConAssinaturasEntidadeDAO::getConAssinaturasEntidade(
    THorseRequest& Req, const TQueryDict& AFilter) {
    const auto asked = AFilter.find("codigoAssinatura");
    const std::string text = TAscii::Trim(asked == AFilter.end() ? std::string() : asked->second);
    // Text that is present must be a number; only a blank or absent one becomes 0.
    const int codigo = text.empty() ? 0 : TStrictNumber::NamedInt("codigoAssinatura", text);
    TLibFunctionsDatabase::TBoundValues scope;
    scope.Set("ASS_CODIGO", codigo);
    // The detail path passes an empty request reference, which turns paging off so that the
    // entities come whole.
    const bool detail = Req.Path().find("/detalhe") != std::string::npos;
    // The signatory is tested in the join, not in a WHERE, which would drop the unlinked entities.
    // For the same reason the filter is nullptr.
    return TLibFunctionsDatabase::OpenModelList<TConAssinaturasEntidade>(
        detail ? TRequestRef() : TRequestRef(Req), FConnection,
        "SELECT E.ENT_CODIGO, E.ENT_NOME, A.CODIGO_ASSINATURA, A.ID FROM CON_ENTIDADE E"
        " LEFT JOIN CON_ASSINATURAS_ENTIDADE A ON (A.ENT_CODIGO = E.ENT_CODIGO"
        " AND A.CODIGO_ASSINATURA = :ASS_CODIGO)",
        kConAssinaturasEntidadesMember, nullptr, std::move(scope), " ORDER BY ENT_CODIGO");
}

TConAssinaturasEntidade& TConAssinaturasEntidadeDAO::AppendEditRecord(
    TConAssinaturasEntidade& AEntidade, TTipoAcaoGravar) {
    using namespace TSignatureValues;
    // Saving a pair that exists already keeps its row and id instead of adding a duplicate.
    const int id = Returning(FConnection,
                             "UPDATE OR INSERT INTO CON_ASSINATURAS_ENTIDADE (CODIGO_ASSINATURA,"
                             " ENT_CODIGO) VALUES (:CODIGO_ASSINATURA, :ENT_CODIGO)"
                             " MATCHING (CODIGO_ASSINATURA, ENT_CODIGO) RETURNING ID",
                             {{"CODIGO_ASSINATURA", Integer(AEntidade.Fcodigo_assinatura)},
                              {"ENT_CODIGO", Integer(AEntidade.Fent_codigo)}},
                             "ID");
    // Without a returned id the record keeps its own.
    if (id > 0)
        AEntidade.Fid = id;
    return AEntidade;
}

bool TConAssinaturasEntidadeDAO::DeleteRecordById(int Aid) {
    return TSignatureValues::Delete(FConnection, "DELETE FROM CON_ASSINATURAS_ENTIDADE WHERE ID = ?",
                                    Aid);
}

// Clears all the signatory's links at once; false when there were none.
bool TConAssinaturasEntidadeDAO::DeleteRecordByAssinatura(int Aid) {
    return TSignatureValues::Delete(
        FConnection, "DELETE FROM CON_ASSINATURAS_ENTIDADE WHERE CODIGO_ASSINATURA = ?", Aid);
}
