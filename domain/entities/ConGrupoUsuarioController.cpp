/*
 * Serves the HTTP routes that list user groups and access plans, save a group with its plan and
 * delete a group. Each handler runs its work inside TResourceHandler::Guarded, opens a connection
 * for the request and lends it to the DAOs, which hold the SQL. The save and the delete first
 * require an administrator, then check the data, and write only inside InTransaction. A failed
 * check is answered and ends the handler before anything is written.
 */
#include "domain/entities/ConGrupoUsuarioController.hpp"

#include <stdexcept>
#include <string>

#include "domain/entities/ConGrupoUsuario.hpp"
#include "domain/entities/ConGrupoUsuarioDAO.hpp"
#include "domain/entities/ConPlanoAcessoDAO.hpp"
#include "framework/LibFunctionsDatabase.hpp"
#include "framework/ReturnDefault.hpp"
#include "server/core/EntityAccessMiddleware.hpp"
#include "server/core/ResourceHandler.hpp"
#include "server/http/Horse.hpp"
#include "server/http/HorseRequest.hpp"
#include "server/http/HorseResponse.hpp"
#include "server/core/RegisterResource.hpp"

namespace ConGrupoUsuarioControllerDetail {

constexpr const char* kPrefix = "api/v1/torvane/contabil/grupo/usuario/";
constexpr const char* kSaveFailure = "Não foi possível salvar o Grupo";

std::string Route(const char* APath) {
    return std::string(kPrefix) + APath;
}

// The group's plan entries, each under the group's stored code.
void SavePlanos(TConGrupoUsuarioDetalhe& AGrupo, IConnection& AConnection, THorseRequest& Req) {
    TConPlanoAcessoDAO dao(AConnection);
    for (const auto& plan : AGrupo.FplanoAcesso) {
        if (!plan)
            continue;
        // The group's code replaces whatever gruCodigo the entry came with, so the group must be
        // saved first: a new one has its code only after the insert. If the insert gives 12, an
        // entry sent with gruCodigo 5 is stored under 12. Entries stored earlier and absent from
        // the body are left as they are.
        plan->Fgru_codigo = AGrupo.Fgru_codigo;
        dao.AppendEditRecord(*plan, TResourceHandler::ActionFor(plan->Fid), Req);
    }
}

}  // namespace ConGrupoUsuarioControllerDetail

void TConGrupoUsuarioController::Registry() {
    using ConGrupoUsuarioControllerDetail::Route;
    // The name after the colon must stay equal to the one doDeleteRecord passes to IntParam. POST
    // and PUT share a handler: the code in the body, not the verb, decides the action passed to
    // the DAO.
    TRegisterResource::AddRoutes({
        {TRouteMethod::Get, Route(""), doList},
        {TRouteMethod::Get, Route("plano/"), doListPlanoAcesso},
        {TRouteMethod::Post, Route(""), doInsertUpdate},
        {TRouteMethod::Put, Route(""), doInsertUpdate},
        {TRouteMethod::Delete, Route(":gruCodigo"), doDeleteRecord},
    });
}

void TConGrupoUsuarioController::doList(THorseRequest& Req, THorseResponse& Res) {
    TResourceHandler::Guarded(
        Res, "[TConGrupoUsuarioController.doList]", "Falha ao requisitar o Grupo", [&] {
            auto connection = TLibFunctionsDatabase::newConnection(Req);
            // The DAO holds only a reference, so the connection stays a local of this block until
            // the answer is given. When no group matches, the list is null and AnswerModel
            // receives a null pointer.
            auto list = TConGrupoUsuarioDAO(*connection).getConGrupoUsuario(Req);
            TResourceHandler::AnswerModel(Req, Res, list.get());
        });
}

void TConGrupoUsuarioController::doListPlanoAcesso(THorseRequest& Req, THorseResponse& Res) {
    TResourceHandler::Guarded(Res, "[TConGrupoUsuarioController.doListPlanoAcesso]",
                              "Falha ao requisitar o Plano de Acesso", [&] {
                                  auto connection = TLibFunctionsDatabase::newConnection(Req);
                                  auto list =
                                      TConPlanoAcessoDAO(*connection).getConPlanoAcesso(Req);
                                  TResourceHandler::AnswerModel(Req, Res, list.get());
                              });
}

void TConGrupoUsuarioController::doInsertUpdate(THorseRequest& Req, THorseResponse& Res) {
    using namespace ConGrupoUsuarioControllerDetail;
    TResourceHandler::Guarded(
        Res, "[TConGrupoUsuarioController.doInsertUpdate]", kSaveFailure, [&] {
            if (!TEntityAccess::RequireAdministrator(Req, Res,
                                                     "cadastrar ou alterar grupos de usuários e "
                                                     "planos de acesso."))
                return;
            const TJson* body = TResourceHandler::BodyObject(Req);
            if (body == nullptr)
                return TResourceHandler::AnswerFailureText(Res, kSaveFailure);
            auto connection = TLibFunctionsDatabase::newConnection(Req);
            // A value that does not convert raises here, before the transaction starts.
            auto grupo = TConGrupoUsuarioDetalhe::FromJson(*body);
            const TReturnError errors = validaGrupo(*grupo);
            if (!errors.status)
                return TResourceHandler::AnswerValidation(Res, errors);

            // Group first, plan entries second: AppendEditRecord puts a new group's code into
            // grupo, and SavePlanos copies it to the entries. An entry that cannot be saved raises
            // out of this block, so the two are written as one unit.
            TResourceHandler::InTransaction(*connection, [&] {
                TConGrupoUsuarioDAO(*connection)
                    .AppendEditRecord(*grupo, TResourceHandler::ActionFor(grupo->Fgru_codigo), Req);
                SavePlanos(*grupo, *connection, Req);
            });
            // By now grupo carries the stored code and the entries their stored IDs, so the client
            // gets them back.
            TResourceHandler::AnswerModel(Req, Res, grupo.get());
        });
}

void TConGrupoUsuarioController::doDeleteRecord(THorseRequest& Req, THorseResponse& Res) {
    TResourceHandler::Guarded(
        Res, "[TConGrupoUsuarioController.doDeleteRecord]", "Falha ao excluir o Grupo.", [&] {
            if (!TEntityAccess::RequireAdministrator(Req, Res, "excluir grupos de usuários."))
                return;
            auto connection = TLibFunctionsDatabase::newConnection(Req);
            const int code = TResourceHandler::IntParam(Req, "gruCodigo", "grupo");
            TConGrupoUsuarioDAO dao(*connection);
            const TReturnError errors = dao.VerificaExclusao(code);
            if (!errors.status)
                return TResourceHandler::AnswerValidation(Res, errors);
            // Declared outside the block because the answer is chosen after the transaction ends.
            // It stays false when no group row had the code: a second delete of group 12 gets the
            // not-found message, passed with 200.
            bool deleted = false;
            TResourceHandler::InTransaction(*connection,
                                            [&] { deleted = dao.DeleteRecordById(code); });
            if (!deleted)
                return TResourceHandler::AnswerError(Res, "Grupo não encontrado.", 200);
            Res.Status(200).Send(TReturnDefault::getReturn(true, "Grupo excluído.", ""));
        });
}

TReturnError TConGrupoUsuarioController::validaGrupo(const TConGrupoUsuarioDetalhe& AGrupo) {
    TReturnError result;
    // From here on status is only ever set to false, so a valid group passes on the value Clear
    // leaves.
    result.Clear();
    try {
        // Only an empty name is refused: a name of blanks is kept as it came.
        if (AGrupo.Fgru_nome.empty()) {
            result.add(&AGrupo, "gru_nome", "O campo Nome está em branco.");
            result.status = false;
        }
    } catch (const std::exception& ex) {
        result.add(nullptr, "undefined", ex.what());
        result.status = false;
    }
    return result;
}
