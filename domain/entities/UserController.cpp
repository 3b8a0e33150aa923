/*
 * Serves the user routes: the list, one user, a user with the linked entities, the login and the
 * two saves. The handlers run inside TResourceHandler::Guarded, and the helpers report bad input
 * by throwing there. POST and PUT share Save, which reads the body, loads the stored user, decides
 * on access, validates, and then writes the row, the links and the login's grant in one
 * transaction. The order matters: the protected members are restored before validation, and the
 * save lock is held from validation until the write is done.
 */
#include "domain/entities/UserController.hpp"

#include <climits>
#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "domain/entities/ConSysUser.hpp"
#include "domain/entities/ConSysUserDAO.hpp"
#include "domain/entities/UserListScope.hpp"
#include "domain/entities/UserSaveRules.hpp"
#include "framework/LibFunctionsDatabase.hpp"
#include "framework/LibRtti.hpp"
#include "framework/ReturnDefault.hpp"
#include "framework/StrictNumber.hpp"
#include "server/core/EntityAccessMiddleware.hpp"
#include "server/core/RegisterResource.hpp"
#include "server/core/ResourceHandler.hpp"

namespace UserController {

const std::string kPrefix = "api/v1/torvane/contabil/";
const std::string kFailureRead = "Falha ao requisitar o Usuário";

// Turns a missing body into an exception, so callers use the result without a null check.
const TJson& BodyObject(const THorseRequest& Req) {
    const TJson* body = TResourceHandler::BodyObject(Req);
    if (body == nullptr)
        throw std::invalid_argument("Nenhum usuário informado no corpo da requisição.");
    return *body;
}

// Only a JSON string is accepted: 123 without quotes is refused and not converted. An empty string
// passes.
std::string BodyText(const TJson& ABody, const char* AMember) {
    const auto it = ABody.find(AMember);
    if (it == ABody.end() || !it->is_string())
        throw std::invalid_argument(std::string("O campo ") + AMember + " não foi informado.");
    return it->get<std::string>();
}

// Attaches the user's links ("entidades" stays an empty array without any) and answers.
void AnswerWithLinks(THorseRequest& Req, THorseResponse& Res, IConnection& AConnection,
                     TConSysUserFull& AUser) {
    // Without a links list the member keeps its initial value; otherwise the items are moved, as
    // the list is not used again.
    if (auto links = TConUserEntidadeDAO(AConnection).getUserEntidade(AUser.Fuser_id))
        AUser.Entidades = std::move(links->Items);
    TResourceHandler::AnswerModel(Req, Res, &AUser);
}

// The entity codes of the body's "entidades" ([{"entCodigo": 1}, ...] or [1, ...]); nullopt
// when the body has no such array, which leaves the links as they are.
std::optional<std::vector<int>> LinksOf(const TJson& ABody) {
    // An absent or null member and an empty array mean different things. The first two give
    // nullopt and the links are not touched; [] gives an empty vector, which Save passes to
    // ReplaceLinks as the full new set. As an example, [{"entCodigo": 3}, "4", 5] gives 3, 4, 5.
    // Order and duplicates are kept.
    const auto it = ABody.find("entidades");
    if (it == ABody.end() || it->is_null())
        return std::nullopt;
    if (!it->is_array())
        throw std::invalid_argument("O campo entidades deve ser uma lista de entidades.");
    std::vector<int> codes;
    for (const TJson& item : *it) {
        // Points at the item itself or at its entCodigo, so both notations go through the same
        // checks below.
        const TJson* code = &item;
        if (item.is_object()) {
            const auto member = item.find("entCodigo");
            if (member == item.end())
                throw std::invalid_argument("Informe o entCodigo de cada entidade do usuário.");
            code = &*member;
        }
        // Stays empty for anything that is neither an integer nor a string ToInt64 accepts, such
        // as 1.5, true or null, and the next test then refuses it.
        std::optional<int64_t> value;
        if (code->is_number_integer())
            value = code->get<int64_t>();
        else if (code->is_string())
            value = TStrictNumber::ToInt64(code->get<std::string>());
        // Checked while the value is still 64 bits wide. 2147483648 is refused here, where a cast
        // to int first would have changed it into another number.
        if (!value || *value < 1 || *value > INT32_MAX)
            throw std::invalid_argument("Entidade do usuário inválida: " + code->dump());
        codes.push_back(static_cast<int>(*value));
    }
    return codes;
}

// Every rule of the save, all answered at once: the login name, the group and the linked
// entities. A group is checked when the save names one other than the stored user's: a user
// kept in a group stored before this rule is not refused for it.
TReturnError Validate(IConnection& AConnection, const TConSysUser& AUser, int AUserId,
                      const std::optional<std::vector<int>>& ALinks, int AStoredGroup) {
    // Failures are collected and not thrown, so one answer can list a bad login name together with
    // several unknown entities.
    TReturnError errors;
    TUserSaveRules::ValidateLogin(AConnection, AUser.Fuser_name, AUserId, &AUser, "user_name",
                                  errors);
    TUserSaveRules::ValidateGroup(AConnection, AUser.Fgru_codigo, AStoredGroup, &AUser,
                                  "gru_codigo", errors);
    // Nothing to look up when the body leaves the links alone, and an empty list runs no query
    // either.
    if (ALinks) {
        for (int code : *ALinks) {
            // One query for each code, with the code bound as a parameter, so each unknown entity
            // gets its own message.
            auto entity = AConnection.GetDataSet(
                "SELECT ENT_CODIGO FROM CON_ENTIDADE WHERE ENT_CODIGO = :ENT_CODIGO", false);
            entity->addParameter("ENT_CODIGO", code);
            if (entity->open().DataSet().IsEmpty()) {
                errors.add(nullptr, "entidades",
                           "A entidade " + std::to_string(code) + " não está cadastrada.");
                // Save decides on status, so it is cleared along with adding the entry.
                errors.status = false;
            }
        }
    }
    return errors;
}

// A user's own save keeps what only administrators change as it is stored.
void KeepProtectedMembers(TConSysUser& AUser, const TConSysUser& AStored) {
    AUser.Fuser_name = AStored.Fuser_name;
    AUser.Fgru_codigo = AStored.Fgru_codigo;
    AUser.Fuser_grupo = AStored.Fuser_grupo;
    AUser.Fuser_desabilitado = AStored.Fuser_desabilitado;
    AUser.Fuser_status = AStored.Fuser_status;
}

void Save(THorseRequest& Req, THorseResponse& Res, TTipoAcaoGravar ATipo,
          const std::string& AFailure) {
    TResourceHandler::Guarded(Res, "[TUserController.postConSysUser]", AFailure, [&] {
        // Body, model and links are read before a connection is opened, so a malformed body fails
        // without touching the database.
        const TJson& body = BodyObject(Req);
        auto user = JsonToModel<TConSysUser>(body);
        const std::optional<std::vector<int>> links = LinksOf(body);
        auto connection = TLibFunctionsDatabase::newConnection(Req);
        TConSysUserDAO dao(*connection);

        // A PUT with an id changes that user (or stores it under that id); anything else
        // inserts a new one.
        const bool update =
            ATipo == TTipoAcaoGravar::tpPut && user->Fuser_id != kNullInt && user->Fuser_id >= 1;
        // 0 stands for a new user in the checks below. A PUT with id 12 gives 12; a POST with id
        // 12, or a PUT with id 0 or none, gives 0.
        const int userId = update ? user->Fuser_id : 0;
        // Null for an insert and also for a PUT whose id is not in the table. Both then go on with
        // no protected members to restore and a stored group of 0.
        std::shared_ptr<TConSysUser> stored = update ? dao.getUserByID(userId) : nullptr;
        const std::optional<TJson> storedJson =
            stored ? TUserSaveRules::StoredProtected(*connection, userId) : std::nullopt;
        // Judged on the body as it was sent, together with the stored protected values, before
        // KeepProtectedMembers replaces anything in the model. A refusal returns before the lock
        // is taken and before anything is written.
        if (const auto refusal = TUserSaveRules::AccessRefusal(Req, userId, body,
                                                               storedJson ? &*storedJson : nullptr))
            return TEntityAccess::AnswerRefusal(Res, *refusal);
        // Administrators skip this, so their changes to the login name, group and status members
        // go on to validation and to the row.
        if (stored && !TUserSaveRules::IsAdministrator(Req))
            KeepProtectedMembers(*user, *stored);

        // Held until the handler's lambda ends. Two saves sharing this lock cannot both validate
        // against the same database state and then both write; the second one validates after the
        // first has finished.
        std::lock_guard guard(TUserSaveRules::SaveLock());
        const TReturnError errors =
            Validate(*connection, *user, userId, links, stored ? stored->Fgru_codigo : 0);
        // Returns before the transaction starts, so a save that breaks a rule leaves the row, the
        // links and the grant as they were.
        if (!errors.status)
            return TResourceHandler::AnswerValidation(Res, errors);
        // Row, links and the database login's grant commit together or not at all: the grant
        // runs on the administrator's attachment before the row's commit, and a failure there
        // leaves the row uncommitted.
        TResourceHandler::InTransaction(*connection, [&] {
            // The user's row goes first, so the links are written after the user they belong to.
            TConSysUserDAO(*connection).AppendEditRecord(*user, ATipo, Req);
            if (links)
                TConUserEntidadeDAO(*connection).ReplaceLinks(*user, *links, Req);
            TUserSaveRules::GrantLogin(user->Fuser_name);
        });
        // Comes after the transaction, so access data looked up again from here on is read from
        // the committed rows.
        TEntityAccess::Forget(user->Fuser_id);
        TResourceHandler::AnswerModel(Req, Res, user.get());
    });
}

}  // namespace UserController

void TUserController::Registry() {
    using UserController::kPrefix;
    // The list is described by the spec and served by the shared registration, while the routes
    // below it name handlers of this class. The login is a POST because its name and hash travel
    // in the body.
    TRegisterResource::Register(TRegisterSpec<TConSysUser, TConSysUserDAO>{
        .Prefix = kPrefix + "user",
        .Tag = "TUserController",
        .ListTag = "[TUserController.getUser]",
        .Texts = {.ListFailure = UserController::kFailureRead},
        .List =
            [](TConSysUserDAO& ADAO, THorseRequest& Req) {
                // The same viewer value decides in doFindByID whether e-mail and CPF are shown.
                return ADAO.getUser(Req, TUserListScope::Viewer(Req));
            },
        .Routes = {{TRouteMethod::Get, kPrefix + "user/:id", doFindByID},
                   {TRouteMethod::Get, kPrefix + "userEntidade/:id", getConSysUserEntidade},
                   {TRouteMethod::Post, kPrefix + "user/", doInsert},
                   {TRouteMethod::Put, kPrefix + "user/", doUpdate},
                   {TRouteMethod::Post, kPrefix + "user/login", getUserEntidadeData}}});
}

// Loads the user first and then blanks the private members according to who is asking.
void TUserController::doFindByID(THorseRequest& Req, THorseResponse& Res) {
    TResourceHandler::Guarded(Res, "[TUserController.getConSysUser]", UserController::kFailureRead,
                              [&] {
                                  const int id = TResourceHandler::IntParam(Req, "id", "usuário");
                                  auto connection = TLibFunctionsDatabase::newConnection(Req);
                                  auto user = TConSysUserDAO(*connection).getUserByID(id);
                                  // Thrown inside the guard, which was given the read-failure text
                                  // for this route.
                                  if (!user)
                                      throw std::runtime_error("Usuário não encontrado.");
                                  // Another user's CPF and e-mail are the administrators'.
                                  const std::optional<int> viewer = TUserListScope::Viewer(Req);
                                  // Viewer 7 asking for user 7 gets both members; asking for user
                                  // 9, they come back empty. With no viewer value nothing is
                                  // blanked. Only the loaded object changes, not the row.
                                  if (viewer && *viewer != id) {
                                      user->Femail.clear();
                                      user->Fuser_cpf.clear();
                                  }
                                  TResourceHandler::AnswerModel(Req, Res, user.get());
                              });
}

void TUserController::getConSysUserEntidade(THorseRequest& Req, THorseResponse& Res) {
    TResourceHandler::Guarded(Res, "[TUserController.getConSysUser]", UserController::kFailureRead,
                              [&] {
                                  const int id = TResourceHandler::IntParam(Req, "id", "usuário");
                                  // Another user's entities are shown to administrators only.
                                  const auto self = TEntityAccess::RequestUser(Req);
                                  // Decided before a connection is opened. A non-administrator
                                  // with id 7 may ask for 7, but asking for 9 is refused whether
                                  // or not user 9 exists.
                                  if (self && !self->Administrator && self->UserId != id)
                                      return TEntityAccess::AnswerRefusal(
                                          Res, "somente administradores consultam as entidades "
                                               "de outro usuário.");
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
    // With tpPost, Save does not look up a stored user, even if the body carries an id.
    UserController::Save(Req, Res, TTipoAcaoGravar::tpPost, "Falha ao Cadastrar o Usuário");
}

void TUserController::doUpdate(THorseRequest& Req, THorseResponse& Res) {
    // With tpPut, the id in the body decides between changing a user and adding one.
    UserController::Save(Req, Res, TTipoAcaoGravar::tpPut, "Falha ao Atualizar o Usuário");
}

void TUserController::getUserEntidadeData(THorseRequest& Req, THorseResponse& Res) {
    TResourceHandler::Guarded(
        Res, "[TUserController.getUserEntidadeData]", UserController::kFailureRead, [&] {
            const TJson& body = UserController::BodyObject(Req);
            // Both members are required and are read before the connection is opened, so an
            // incomplete login never reaches the database.
            const std::string hash = UserController::BodyText(body, "userPwshash");
            const std::string name = UserController::BodyText(body, "userName");
            auto connection = TLibFunctionsDatabase::newConnection(Req);
            auto user = TConSysUserDAO(*connection).getUserLogin(name, hash);
            if (!user) {
                // One text serves an unknown name and a wrong password, so the answer does not
                // tell which of the two failed.
                TResourceHandler::AnswerError(Res, "Usuário ou Senha inválidos", 401);
                return;
            }
            // Gives the client the same shape as userEntidade/:id, with the links included, so no
            // second request is needed after the login.
            UserController::AnswerWithLinks(Req, Res, *connection, *user);
        });
}
