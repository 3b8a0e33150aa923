/*
 * Reads, saves and deletes rows of CON_GRUPOUSUARIO through the connection the object refers to. A
 * new group gets its number from TNumbering and starts without plan rows; an existing one goes
 * through an upsert on its code. VerificaExclusao is a separate question that DeleteRecordById
 * does not ask, so a caller has to put it first, and also has to provide the transaction around
 * the writes.
 */
#include "domain/entities/ConGrupoUsuarioDAO.hpp"

#include <stdexcept>
#include <string>

#include "framework/ModelList.hpp"
#include "framework/Numbering.hpp"
#include "server/core/KvDadosCompetencia.hpp"
#include "server/http/HorseRequest.hpp"

namespace ConGrupoUsuarioDAODetail {

constexpr const char* kSelectGrupos =
    "SELECT GP.GRU_CODIGO, GP.GRU_NOME, GP.USUARIO, GP.DATAMOD"
    " FROM CON_GRUPOUSUARIO GP";

// The values are bound in the order GRU_CODIGO, GRU_NOME, USUARIO.
constexpr const char* kInsertGrupo =
    "INSERT INTO CON_GRUPOUSUARIO (GRU_CODIGO, GRU_NOME, USUARIO, DATAMOD)"
    " VALUES (?, ?, ?, CURRENT_DATE)";
constexpr const char* kUpsertGrupo =
    "UPDATE OR INSERT INTO CON_GRUPOUSUARIO (GRU_CODIGO, GRU_NOME, USUARIO, DATAMOD)"
    " VALUES (?, ?, ?, CURRENT_DATE) MATCHING (GRU_CODIGO)";

constexpr const char* kDeletePlanos = "DELETE FROM CON_PLANO_ACESSO WHERE GRU_CODIGO = ?";

constexpr const char* kUsersOfGroup =
    "SELECT FIRST 1 USER_ID FROM CON_SYS_USERS WHERE GRU_CODIGO = :GRU_CODIGO";
constexpr const char* kLinkedUser =
    "O Sistema não pode permitir a exclusão do Registro porque possuí usuário vinculado.";

}  // namespace ConGrupoUsuarioDAODetail

std::shared_ptr<TConGrupoUsuarioArrayList> TConGrupoUsuarioDAO::getConGrupoUsuario(
    THorseRequest& Req) {
    return TLibFunctionsDatabase::OpenModelList<TConGrupoUsuario>(
        Req, FConnection, ConGrupoUsuarioDAODetail::kSelectGrupos, kConGrupoUsuarioMember,
        &Req.Query);
}

TConGrupoUsuario& TConGrupoUsuarioDAO::AppendEditRecord(TConGrupoUsuario& AConGrupo,
                                                        TTipoAcaoGravar ATipoAcaoGravar,
                                                        THorseRequest& Req) {
    using namespace ConGrupoUsuarioDAODetail;
    TKvDadosCompetencia context = ContextOf(Req);
    const TFieldValue name = TFieldValue::TextOrNull(AConGrupo.Fgru_nome);
    if (ATipoAcaoGravar == TTipoAcaoGravar::tpPost) {
        // The callback gets a candidate code and inserts under it before touching plan rows. The
        // order matters: a code already taken by another group is refused at the insert, so that
        // group's plan is not deleted. The code that went through is kept in the record, where the
        // plan entries saved next find it.
        AConGrupo.Fgru_codigo = TNumbering::InsertWithNextNumber(
            FConnection, "CON_GRUPOUSUARIO", "GRU_CODIGO", [&](int ACode) {
                FConnection.ExecuteSql(kInsertGrupo, {ACode, name, context.idusuario});
                // A new group starts with no rights: plan rows a group of this code left
                // behind (deleted before its plans went with it) are not its plan.
                FConnection.ExecuteSql(kDeletePlanos, {ACode});
            });
    } else {
        // Any action other than tpPost lands here. With code 12 stored, the name, user and date of
        // that row are replaced; with no such row, group 12 is created.
        FConnection.ExecuteSql(kUpsertGrupo, {AConGrupo.Fgru_codigo, name, context.idusuario});
    }
    return AConGrupo;
}

bool TConGrupoUsuarioDAO::DeleteRecordById(int Aid) {
    // The group's access plan goes with it, in the same transaction.
    FConnection.ExecuteSql(ConGrupoUsuarioDAODetail::kDeletePlanos, {Aid});
    // The result depends on the group row alone: removing leftover plan rows of a code without a
    // group still gives false.
    return FConnection.ExecuteSql("DELETE FROM CON_GRUPOUSUARIO WHERE GRU_CODIGO = ?", {Aid}) >
           0;
}

TReturnError TConGrupoUsuarioDAO::VerificaExclusao(int Aid) {
    using namespace ConGrupoUsuarioDAODetail;
    TReturnError result;
    result.Clear();
    try {
        auto users = FConnection.GetDataSet(kUsersOfGroup, false);
        users->addParameter("GRU_CODIGO", Aid).open();
        if (!users->DataSet().IsEmpty()) {
            result.add(nullptr, "undefined", kLinkedUser);
            result.status = false;
        }
    } catch (const std::exception& e) {
        // A failed query counts as a refusal, so a caller that heeds the status does not delete on
        // an unanswered check.
        result.add(nullptr, "undefined", e.what());
        result.status = false;
    }
    return result;
}
