#include "domain/entities/UserController.hpp"

#include <cstdint>
#include <stdexcept>
#include <string>

#include "domain/entities/ConSysUser.hpp"
#include "domain/entities/ConSysUserDAO.hpp"
#include "framework/LibFunctionsDatabase.hpp"
#include "framework/LibRtti.hpp"
#include "framework/ResourceHandler.hpp"
#include "framework/ReturnDefault.hpp"
#include "framework/StrictNumber.hpp"
#include "server/AuthController.hpp"
#include "server/http/Horse.hpp"

namespace UserController {

const std::string kPrefix = "api/v1/torvane/contabil/";
const std::string kFailureRead = "Falha ao requisitar o Usuário";

const TJson& BodyObject(const THorseRequest& Req) {
    const TJson* body = TResourceHandler::BodyObject(Req);
    if (body == nullptr)
        throw std::invalid_argument("Nenhum usuário informado no corpo da requisição.");
    return *body;
}

std::string BodyText(const TJson& ABody, const char* AMember) {
    const auto it = ABody.find(AMember);
    if (it == ABody.end() || !it->is_string())
        throw std::invalid_argument(std::string("O campo ") + AMember + " não foi informado.");
    return it->get<std::string>();
}

// Attaches the user's links ("entidades" stays an empty array without any) and answers.
void AnswerWithLinks(THorseRequest& Req, THorseResponse& Res, IConnection& AConnection,
                     TConSysUserFull& AUser) {
    if (auto links = TConUserEntidadeDAO(AConnection).getUserEntidade(AUser.Fuser_id))
        AUser.Entidades = std::move(links->Items);
    TResourceHandler::AnswerModel(Req, Res, &AUser);
}

void Save(THorseRequest& Req, THorseResponse& Res, TTipoAcaoGravar ATipo,
          const std::string& AFailure) {
    TResourceHandler::Guarded(Res, "[TUserController.postConSysUser]", AFailure, [&] {
        auto user = JsonToModel<TConSysUser>(BodyObject(Req));
        auto connection = TLibFunctionsDatabase::newConnection(Req);
        TResourceHandler::InTransaction(
            *connection, [&] { TConSysUserDAO(*connection).AppendEditRecord(*user, ATipo, Req); });
        // The user's database login may use the application's tables.
        TAuthController::GrantDatabaseRole(user->Fuser_name);
        TResourceHandler::AnswerModel(Req, Res, user.get());
    });
}

}  // namespace UserController

void TUserController::Registry() {
    using UserController::kPrefix;
    THorse::Get(kPrefix + "user/", doList);
    THorse::Get(kPrefix + "user/:id", doFindByID);
    THorse::Get(kPrefix + "userEntidade/:id", getConSysUserEntidade);
    THorse::Post(kPrefix + "user/", doInsert);
    THorse::Put(kPrefix + "user/", doUpdate);
    THorse::Post(kPrefix + "user/login", getUserEntidadeData);
}

void TUserController::doList(THorseRequest& Req, THorseResponse& Res) {
    TResourceHandler::Guarded(Res, "[TUserController.getUser]", UserController::kFailureRead, [&] {
        auto connection = TLibFunctionsDatabase::newConnection(Req);
        auto users = TConSysUserDAO(*connection).getUser(Req);
        TResourceHandler::AnswerModel(Req, Res, users.get());
    });
}

void TUserController::doFindByID(THorseRequest& Req, THorseResponse& Res) {
    TResourceHandler::Guarded(Res, "[TUserController.getConSysUser]", UserController::kFailureRead,
                              [&] {
                                  const int id = TResourceHandler::IntParam(Req, "id", "usuário");
                                  auto connection = TLibFunctionsDatabase::newConnection(Req);
                                  auto user = TConSysUserDAO(*connection).getUserByID(id);
                                  if (!user)
                                      throw std::runtime_error("Usuário não encontrado.");
                                  TResourceHandler::AnswerModel(Req, Res, user.get());
                              });
}

void TUserController::getConSysUserEntidade(THorseRequest& Req, THorseResponse& Res) {
    TResourceHandler::Guarded(Res, "[TUserController.getConSysUser]", UserController::kFailureRead,
                              [&] {
                                  const int id = TResourceHandler::IntParam(Req, "id", "usuário");
                                  auto connection = TLibFunctionsDatabase::newConnection(Req);
                                  auto user = TConSysUserDAO(*connection).getUserFull(id);
                                  if (!user) {
                                      TResourceHandler::AnswerFailureText(Res, "Usuário inválido");
                                      return;
                                  }
                                  UserController::AnswerWithLinks(Req, Res, *connection, *user);
                              });
}

void TUserController::doInsert(THorseRequest& Req, THorseResponse& Res) {
    UserController::Save(Req, Res, TTipoAcaoGravar::tpPost, "Falha ao Cadastrar o Usuário");
}

void TUserController::doUpdate(THorseRequest& Req, THorseResponse& Res) {
    UserController::Save(Req, Res, TTipoAcaoGravar::tpPut, "Falha ao Atualizar o Usuário");
}

void TUserController::getUserEntidadeData(THorseRequest& Req, THorseResponse& Res) {
    TResourceHandler::Guarded(
        Res, "[TUserController.getUserEntidadeData]", UserController::kFailureRead, [&] {
            const TJson& body = UserController::BodyObject(Req);
            const std::string hash = UserController::BodyText(body, "userPwshash");
            const std::string name = UserController::BodyText(body, "userName");
            auto connection = TLibFunctionsDatabase::newConnection(Req);
            auto user = TConSysUserDAO(*connection).getUserLogin(name, hash);
            if (!user) {
                TResourceHandler::AnswerError(Res, "Usuário ou Senha inválidos", 401);
                return;
            }
            UserController::AnswerWithLinks(Req, Res, *connection, *user);
        });
}
