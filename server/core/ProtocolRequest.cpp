#include "server/core/ProtocolRequest.hpp"

#include <functional>
#include <stdexcept>

#include "framework/Ascii.hpp"
#include "framework/DiskSpaceGuard.hpp"
#include "framework/LibFunctionsDatabase.hpp"
#include "framework/LibRtti.hpp"
#include "framework/Logs.hpp"
#include "framework/ReturnDefault.hpp"
#include "server/core/EntityAccessMiddleware.hpp"
#include "server/core/ExecuteDatabase.hpp"
#include "server/core/KvDadosCompetencia.hpp"
#include "server/core/RegisterResource.hpp"
#include "server/core/RequestContent.hpp"
#include "server/core/ResourceHandler.hpp"
#include "server/core/StatusProtocolDAO.hpp"
#include "server/http/HorseRequest.hpp"

namespace ProtocolRequest {

const std::string kPrefix = "api/v1/torvane/";
const std::string kFailurePost = "Não foi possível atualizar o Status do Protocolo";

// Creates the row on a connection of its own: committed before the caller goes on.
std::shared_ptr<TTblProtocoloRequisicoes> Create(std::shared_ptr<TTblProtocoloRequisicoes> ARow,
                                                 IConnection& AConnection) {
    TStatusProtocolDAO(AConnection).AppendEditRecord(*ARow);
    return ARow;
}

// The snapshot's "authorization" header, under the spellings the context reader knows.
std::string SnapshotToken(const TRequestContent& AReq) {
    for (const char* name : {"AUTHORIZATION", "authorization", "Authorization"}) {
        const auto it = AReq.header.find(name);
        if (it != AReq.header.end())
            return it->second;
    }
    return {};
}

bool IgnoresSocket(const std::string& ABody) {
    return TAscii::Lower(ABody).find("\"ignoresocket\"") != std::string::npos;
}

void Store(TTblProtocoloRequisicoes& AProtocol, IConnection* AConnection) {
    std::shared_ptr<IConnection> own;
    if (AConnection == nullptr) {
        own = TLibFunctionsDatabase::newConnection();
        AConnection = own.get();
    }
    TStatusProtocolDAO(*AConnection).AppendEditRecord(AProtocol);
}

// Steps after the row is stored: build the message and hand it to the hub; any failure is
// logged and the row stays as stored.
void Notify(const TTblProtocoloRequisicoes& AProtocol, TtypeProcesso AtypeProcesso,
            TtypeMessage AtypeMessage, bool ASaveMensage,
            const std::function<TProtocolRequestController::THubAddress()>& AAddress) {
    try {
        const TJson message = TProtocolRequestController::BuildHubMessage(
            AProtocol, AtypeProcesso, AtypeMessage, ASaveMensage, AAddress());
        TWebSocketMessage::doWsMessage(message.dump());
    } catch (const std::exception& e) {
        TLibFunctions::PrintLogs(Tlogs{"UpdateProtocol-kvSocket.SendMessage", e.what()}, true);
    }
}

TProtocolRequestController::THubAddress AddressOf(const std::string& AToken, int AEntidade,
                                                  std::string APrefixUser, std::string AAlias) {
    const TUserInfo user = TLibFunctionsDatabase::GetUserInfo(AToken, true);
    TProtocolRequestController::THubAddress address;
    address.Entidade = AEntidade;
    address.SendTo = user.FUser;
    address.Sistema = user.FInternalSystem;
    address.PrefixUser = std::move(APrefixUser);
    address.Alias = std::move(AAlias);
    return address;
}

// The owner of a protocol a token starts: its user (claim "index") and database login; 0 for
// a token that names no user.
void SetOwner(TTblProtocoloRequisicoes& ARow, const std::string& AToken) {
    const TUserInfo user = TLibFunctionsDatabase::GetUserInfo(AToken, true);
    const bool named = TAscii::Contains(AToken, "Bearer") && user.Fid > 0;
    ARow.Fuser_id = named ? user.Fid : 0;
    ARow.Fuser_name = named ? user.FUser : std::string();
}

// The server login of the sibling server whose verified token the request carries ("S3FOLHA");
// empty for any other request.
std::string SiblingLoginOf(const THorseRequest& Req) {
    try {
        if (!TExecuteDatabase::IsSiblingServer(Req))
            return {};
        return TAscii::Upper(
            TAscii::Trim(TLibFunctionsDatabase::GetUserInfo(Req.Header("authorization"), true).FUser));
    } catch (const std::exception& e) {
        TLibFunctions::PrintLogs(Tlogs{"[TProtocolRequestController.SiblingLoginOf]", e.what()},
                                 true);
        return {};
    }
}

// The owner of a protocol a live request starts. A sibling server's token names a user of its
// own system, whose id means another user here: its protocols belong to no user of this
// server and carry the sibling's login instead.
void SetRequestOwner(TTblProtocoloRequisicoes& ARow, const THorseRequest& Req) {
    if (const std::string sibling = SiblingLoginOf(Req); !sibling.empty()) {
        ARow.Fuser_id = 0;
        ARow.Fuser_name = sibling;
        return;
    }
    SetOwner(ARow, Req.TokenVerified ? Req.Header("authorization") : std::string());
}

// A sibling server's login holds no right on this database: its requests read and write their
// protocols with the server's login. Any other request uses its own.
std::shared_ptr<IConnection> ConnectionFor(const THorseRequest& Req) {
    return SiblingLoginOf(Req).empty() ? TLibFunctionsDatabase::newConnection(Req)
                                       : TLibFunctionsDatabase::newConnection();
}

// A new protocol of a live request: its token, owner and request, not stored yet. A job's
// protocol is its first write: none starts while the disk is under the reserve.
std::shared_ptr<TTblProtocoloRequisicoes> NewRow(THorseRequest& Req,
                                                 const TQueryDict* AJobQuery = nullptr) {
    TDiskSpaceGuard::RefuseWhenLow();
    auto row = std::make_shared<TTblProtocoloRequisicoes>();
    row->FToken = Req.Header("authorization");
    SetRequestOwner(*row, Req);
    TRequestContent content(&Req, true);
    if (AJobQuery != nullptr)
        // Over the request's own values, names as a snapshot keeps them: lower case.
        for (const auto& [name, value] : *AJobQuery) content.query[TAscii::Lower(name)] = value;
    row->Frequest_content = TContent::FromRequest(content);
    return row;
}

// The user the request's verified token names; 0 for none.
int RequesterOf(const THorseRequest& Req) {
    if (!Req.TokenVerified)
        return 0;
    const std::string token = Req.Header("authorization");
    if (!TAscii::Contains(token, "Bearer"))
        return 0;
    const int id = TLibFunctionsDatabase::GetUserInfo(token, true).Fid;
    return id > 0 ? id : 0;
}

// A protocol belongs to the user who started it: only a request of that user reads or moves
// it. A sibling server's protocol (no user, the sibling's login) is that sibling's, and a
// sibling reads no other. Rows without an owner (from before owners were kept, or started by a
// token of no user) and the siblings' are left to administrators; the former also to tokens of
// no user.
bool MayUse(const THorseRequest& Req, const TTblProtocoloRequisicoes& ARow) {
    const int owner = ARow.Fuser_id == kNullInt ? 0 : ARow.Fuser_id;
    const std::string ownerSibling = owner > 0 ? std::string()
                                               : TAscii::Upper(TAscii::Trim(ARow.Fuser_name));
    if (const std::string sibling = SiblingLoginOf(Req); !sibling.empty())
        return !ownerSibling.empty() && ownerSibling == sibling;
    const int requester = RequesterOf(Req);
    if (!ownerSibling.empty()) {
        const std::optional<TRequestUser> user =
            requester > 0 ? TEntityAccess::RequestUser(Req) : std::nullopt;
        return user && user->Administrator;
    }
    if (owner > 0)
        return requester == owner;
    if (requester == 0)
        return true;
    const std::optional<TRequestUser> user = TEntityAccess::RequestUser(Req);
    return user && user->Administrator;
}

const char* const kNotOwner = "o protocolo não existe ou pertence a outro usuário.";
const char* const kSiblingList =
    "os servidores do sistema consultam apenas os próprios protocolos, pelo identificador.";

}  // namespace ProtocolRequest

std::shared_ptr<TTblProtocoloRequisicoes> TProtocolRequestController::initializeProtocol(
    THorseRequest& req, IConnection* AConnection, const TQueryDict* AJobQuery) {
    auto row = ProtocolRequest::NewRow(req, AJobQuery);
    auto connection = ProtocolRequest::ConnectionFor(req);
    return ProtocolRequest::Create(std::move(row), *connection);
}

std::shared_ptr<TTblProtocoloRequisicoes> TProtocolRequestController::initializeServerProtocol(
    THorseRequest& req) {
    auto row = ProtocolRequest::NewRow(req);
    auto connection = TLibFunctionsDatabase::newConnection();
    return ProtocolRequest::Create(std::move(row), *connection);
}

std::shared_ptr<TTblProtocoloRequisicoes> TProtocolRequestController::initializeProtocol(
    const TRequestContent& req, IConnection* AConnection) {
    // A job's protocol is its first write: none starts while the disk is under the reserve.
    TDiskSpaceGuard::RefuseWhenLow();
    auto row = std::make_shared<TTblProtocoloRequisicoes>();
    row->FToken = ProtocolRequest::SnapshotToken(req);
    ProtocolRequest::SetOwner(*row, row->FToken);
    row->Frequest_content = TContent::FromRequest(req);
    auto connection = TLibFunctionsDatabase::newConnection(req);
    return ProtocolRequest::Create(std::move(row), *connection);
}

std::shared_ptr<TTblProtocoloRequisicoes> TProtocolRequestController::GetProtocol(
    const std::string& AID, IConnection* AConnection) {
    std::shared_ptr<IConnection> own;
    if (AConnection == nullptr) {
        own = TLibFunctionsDatabase::newConnection();
        AConnection = own.get();
    }
    return TStatusProtocolDAO(*AConnection).GetProtocol(AID);
}

void TProtocolRequestController::UpdateProtocol(const TRequestContent& req,
                                                TTblProtocoloRequisicoes& AProtocol,
                                                IConnection* AConnection,
                                                TtypeProcesso AtypeProcesso,
                                                TtypeMessage AtypeMessage, bool ASaveMensage) {
    ProtocolRequest::Store(AProtocol, AConnection);
    if (ProtocolRequest::IgnoresSocket(req.body))
        return;
    ProtocolRequest::Notify(AProtocol, AtypeProcesso, AtypeMessage, ASaveMensage, [&] {
        TKvDadosCompetencia context = ContextOf(req);
        const std::string token = context.token.empty() ? AProtocol.FToken : context.token;
        return ProtocolRequest::AddressOf(token, context.entidade, req.header.Value("prefix-user"),
                                          req.header.Value("alias"));
    });
}

void TProtocolRequestController::UpdateProtocol(THorseRequest& req,
                                                TTblProtocoloRequisicoes& AProtocol,
                                                IConnection* AConnection,
                                                TtypeProcesso AtypeProcesso,
                                                TtypeMessage AtypeMessage, bool ASaveMensage) {
    ProtocolRequest::Store(AProtocol, AConnection);
    if (ProtocolRequest::IgnoresSocket(req.RawBody))
        return;
    ProtocolRequest::Notify(AProtocol, AtypeProcesso, AtypeMessage, ASaveMensage, [&] {
        TKvDadosCompetencia context = ContextOf(req);
        return ProtocolRequest::AddressOf(AProtocol.FToken, context.entidade,
                                          req.Header("prefix-user"), req.Header("alias"));
    });
}

TJson TProtocolRequestController::BuildHubMessage(const TTblProtocoloRequisicoes& AProtocol,
                                                  TtypeProcesso AtypeProcesso,
                                                  TtypeMessage AtypeMessage, bool ASaveMensage,
                                                  const THubAddress& AAddress) {
    TJson message = TJson::object();
    message["typeMessage"] = std::to_string(static_cast<int>(AtypeMessage));
    message["variant"] = std::to_string(AProtocol.Fstatus == kNullInt ? 0 : AProtocol.Fstatus);
    message["typeProcess"] = std::to_string(static_cast<int>(AtypeProcesso));
    if (AAddress.Entidade > 0)
        message["internalEntity"] = std::to_string(AAddress.Entidade);
    message["sendTo"] = AAddress.SendTo;
    message["sistema"] = std::to_string(AAddress.Sistema);
    if (AtypeProcesso == TtypeProcesso::tpFile || AtypeProcesso == TtypeProcesso::tpCallReport ||
        AtypeProcesso == TtypeProcesso::tpCallBack || ASaveMensage)
        message["armazena"] = true;
    message["prefix-user"] = AAddress.PrefixUser;
    message["alias"] = AAddress.Alias;
    const auto envelope = TReturnDefault::getReturn(true, AProtocol.Marshal().dump(), "");
    message["message"] = envelope ? envelope->dump() : std::string();
    return message;
}

void TProtocolRequestController::Regitry() {
    using ProtocolRequest::kPrefix;
    TRegisterResource::AddRoutes({
        {TRouteMethod::Get, kPrefix + "statusprotocol", doList},
        {TRouteMethod::Get, kPrefix + "statusprotocol/:protocolo", doList},
        {TRouteMethod::Get, kPrefix + "statusprotocol/start", doStart},
        {TRouteMethod::Post, kPrefix + "statusprotocol/", doPost},
    });
}

void TProtocolRequestController::doList(THorseRequest& Req, THorseResponse& Res) {
    TResourceHandler::Guarded(Res, "[TProtocolRequestController.doList]",
                              "Falha ao requisitar o Protocolo da Requisição", [&] {
                                  const std::string id = Req.Param("protocolo");
                                  // The list is of this server's users (by their ids).
                                  if (TAscii::Trim(id).empty() &&
                                      !ProtocolRequest::SiblingLoginOf(Req).empty())
                                      return TEntityAccess::AnswerRefusal(
                                          Res, ProtocolRequest::kSiblingList);
                                  auto connection = ProtocolRequest::ConnectionFor(Req);
                                  TStatusProtocolDAO dao(*connection);
                                  if (!TAscii::Trim(id).empty()) {
                                      auto row = dao.GetProtocol(id);
                                      if (!row)
                                          return TResourceHandler::AnswerModel(Req, Res, nullptr);
                                      if (!ProtocolRequest::MayUse(Req, *row))
                                          return TEntityAccess::AnswerRefusal(
                                              Res, ProtocolRequest::kNotOwner);
                                      TTblProtocoloRequisicoessList list(
                                          kProtocoloRequisicoesMember);
                                      list.Items.push_back(std::move(row));
                                      return TResourceHandler::AnswerModel(Req, Res, &list);
                                  }
                                  auto list = dao.getStatusProtcol(
                                      Req, ProtocolRequest::RequesterOf(Req));
                                  TResourceHandler::AnswerModel(Req, Res, list.get());
                              });
}

void TProtocolRequestController::doStart(THorseRequest& Req, THorseResponse& Res) {
    TResourceHandler::Guarded(Res, "[TProtocolRequestController.doStart]",
                              "Falha ao requisitar startar o protocolo", [&] {
                                  auto connection = TLibFunctionsDatabase::newConnection(Req);
                                  auto row = initializeProtocol(Req, connection.get());
                                  TResourceHandler::AnswerModel(Req, Res, row.get());
                              });
}

void TProtocolRequestController::doPost(THorseRequest& Req, THorseResponse& Res) {
    TResourceHandler::Guarded(
        Res, "[TProtocolRequestController.doPost]", ProtocolRequest::kFailurePost, [&] {
            const TJson* body = TResourceHandler::BodyObject(Req);
            std::shared_ptr<TTblProtocoloRequisicoes> row;
            if (body != nullptr) {
                try {
                    row = JsonToModel<TTblProtocoloRequisicoes>(*body);
                } catch (const std::invalid_argument&) {
                    row = nullptr;
                }
            }
            if (!row) {
                TResourceHandler::AnswerFailureText(Res, ProtocolRequest::kFailurePost);
                return;
            }
            auto connection = ProtocolRequest::ConnectionFor(Req);
            TStatusProtocolDAO dao(*connection);
            std::string id = row->Fid;
            std::erase_if(id, [](char c) { return c == '{' || c == '}' || c == '-'; });
            if (TAscii::Trim(id).empty()) {
                // A new protocol belongs to the request's user.
                ProtocolRequest::SetRequestOwner(*row, Req);
                row->FToken = Req.Header("authorization");
            } else {
                // Only the owner moves a protocol (a job's sibling server does it with the
                // owner's token); an id that names no row creates none.
                auto stored = dao.GetProtocol(id);
                if (!stored || !ProtocolRequest::MayUse(Req, *stored))
                    return TEntityAccess::AnswerRefusal(Res, ProtocolRequest::kNotOwner);
            }
            TResourceHandler::InTransaction(*connection, [&] { dao.AppendEditRecord(*row); });
            TResourceHandler::AnswerModel(Req, Res, row.get());
        });
}
