/*
 * Lists, saves and deletes the access-plan entries of CON_PLANO_ACESSO. Saving is a single upsert
 * keyed by group, system and code, so callers need not know whether the entry exists. The user
 * comes from the request's context and the date from the database, not from the record. The ID
 * travels the other way: the save writes it into the record, and DeleteRecordById takes it as the
 * key.
 */
#include "domain/entities/ConPlanoAcessoDAO.hpp"

#include <stdexcept>
#include <string>

#include "framework/ModelList.hpp"
#include "server/core/KvDadosCompetencia.hpp"
#include "server/http/HorseRequest.hpp"

namespace ConPlanoAcessoDAODetail {

constexpr const char* kSelectPlanos =
    "SELECT PA.GRU_CODIGO, PA.ACE_SISTEMA, PA.ACE_CODIGO, PA.ACE_DESCRICAO, PA.ACE_INSERIR,"
    " PA.ACE_ALTERAR, PA.ACE_EXCLUIR, PA.ACE_CONSULTAR, PA.ACE_HABILITAR, PA.USUARIO,"
    " PA.DATAMOD, PA.ACE_PERMISSOES, PA.ID"
    " FROM CON_PLANO_ACESSO PA";

// ID is left to the table's trigger on insert and handed back by RETURNING either way.
constexpr const char* kUpsertPlano =
    "UPDATE OR INSERT INTO CON_PLANO_ACESSO (GRU_CODIGO, ACE_SISTEMA, ACE_CODIGO, ACE_DESCRICAO,"
    " ACE_INSERIR, ACE_ALTERAR, ACE_EXCLUIR, ACE_CONSULTAR, ACE_HABILITAR, USUARIO, DATAMOD,"
    " ACE_PERMISSOES) VALUES (:GRU_CODIGO, :ACE_SISTEMA, :ACE_CODIGO, :ACE_DESCRICAO,"
    " :ACE_INSERIR, :ACE_ALTERAR, :ACE_EXCLUIR, :ACE_CONSULTAR, :ACE_HABILITAR, :USUARIO,"
    " CURRENT_DATE, :ACE_PERMISSOES) MATCHING (GRU_CODIGO, ACE_SISTEMA, ACE_CODIGO)"
    " RETURNING ID";

}  // namespace ConPlanoAcessoDAODetail

std::shared_ptr<TConPlanoAcessoArrayList> TConPlanoAcessoDAO::getConPlanoAcesso(
    THorseRequest& Req) {
    return TLibFunctionsDatabase::OpenModelList<TConPlanoAcesso>(
        Req, FConnection, ConPlanoAcessoDAODetail::kSelectPlanos, kConPlanoAcessoMember,
        &Req.Query);
}

TConPlanoAcesso& TConPlanoAcessoDAO::AppendEditRecord(TConPlanoAcesso& AConPlanoAcesso,
                                                      TTipoAcaoGravar /*ATipoAcaoGravar*/,
                                                      THorseRequest& Req) {
    using namespace ConPlanoAcessoDAODetail;
    TKvDadosCompetencia context = ContextOf(Req);
    const TConPlanoAcesso& p = AConPlanoAcesso;
    // The record's id is not sent, so it cannot steer the match. An entry with id 7 whose group,
    // system and code belong to the row with ID 9 updates row 9 and leaves with id 9. Firebird
    // treats two nulls as equal in MATCHING, so an entry without a system finds the stored one
    // without a system.
    auto saved = FConnection.GetDataSet(kUpsertPlano, false);
    saved->addParameter("GRU_CODIGO", TFieldValue::IntegerOrNull(p.Fgru_codigo))
        .addParameter("ACE_SISTEMA", TFieldValue::TextOrNull(p.Face_sistema))
        .addParameter("ACE_CODIGO", TFieldValue::IntegerOrNull(p.Face_codigo))
        .addParameter("ACE_DESCRICAO", TFieldValue::TextOrNull(p.Face_descricao))
        .addParameter("ACE_INSERIR", TFieldValue::TextOrNull(p.Face_inserir))
        .addParameter("ACE_ALTERAR", TFieldValue::TextOrNull(p.Face_alterar))
        .addParameter("ACE_EXCLUIR", TFieldValue::TextOrNull(p.Face_excluir))
        .addParameter("ACE_CONSULTAR", TFieldValue::TextOrNull(p.Face_consultar))
        .addParameter("ACE_HABILITAR", TFieldValue::TextOrNull(p.Face_habilitar))
        .addParameter("USUARIO", context.idusuario)
        .addParameter("ACE_PERMISSOES", TFieldValue::IntegerOrNull(p.Face_permissoes))
        .open();
    TClientDataSet& row = saved->DataSet();
    // The save must yield an ID, so an empty result is an error and not a silent success. Within a
    // group save the exception leaves the transaction block, and the group is not answered as
    // saved.
    if (row.IsEmpty())
        throw std::runtime_error("O Plano de Acesso não foi gravado.");
    row.First();
    AConPlanoAcesso.Fid = static_cast<int>(row.ValueByName("ID").AsInteger());
    return AConPlanoAcesso;
}

bool TConPlanoAcessoDAO::DeleteRecordById(int Aid) {
    // ExecuteSql gives the number of rows affected; an unknown ID gives 0 and so false.
    return FConnection.ExecuteSql("DELETE FROM CON_PLANO_ACESSO WHERE ID = ?", {Aid}) > 0;
}
