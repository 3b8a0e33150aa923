/*
 * Stores and reads protocol rows (a request's token, content and status) and tells a message hub
 * about their changes. A row is created from a live request or from its snapshot, then updated
 * through UpdateProtocol, which writes it first and afterwards, unless the request body opts out,
 * builds a hub message from it. The order matters: a failing write reaches the caller, while a
 * failing notification is logged and leaves the stored row alone. Functions that take an optional
 * connection open one of their own when they get null. The HTTP handlers at the end expose
 * listing, starting and saving over the same data access.
 */
#include "server/ProtocolRequest.hpp"

#include <functional>
#include <stdexcept>

#include "framework/Ascii.hpp"
#include "framework/LibFunctionsDatabase.hpp"
#include "framework/LibRtti.hpp"
#include "framework/Logs.hpp"
#include "framework/ResourceHandler.hpp"
#include "framework/ReturnDefault.hpp"
#include "server/KvDadosCompetencia.hpp"
#include "server/RequestContent.hpp"
#include "server/StatusProtocolDAO.hpp"
#include "server/http/Horse.hpp"
#include "server/http/HorseRequest.hpp"

namespace ProtocolRequest {

const std::string kPrefix = "api/v1/torvane/";
const std::string kFailurePost = "Não foi possível atualizar o Status do Protocolo";

// Creates the row on a connection of its own: committed before the caller goes on.
std::shared_ptr<TTblProtocoloRequisicoes> Create(std::shared_ptr<TTblProtocoloRequisicoes> ARow,
                                                 IConnection& AConnection) {
    // AppendEditRecord works on the row itself, so the pointer handed back is the same object that
    // was stored, not a copy read again.
    TStatusProtocolDAO(AConnection).AppendEditRecord(*ARow);
    return ARow;
}

// The snapshot's "authorization" header, under the spellings the context reader knows.
std::string SnapshotToken(const TRequestContent& AReq) {
    // The spellings are tried in this order and the first one present wins, even when its value is
    // empty. Other mixtures of case are not found.
    for (const char* name : {"AUTHORIZATION", "authorization", "Authorization"}) {
        const auto it = AReq.header.find(name);
        if (it != AReq.header.end())
            return it->second;
    }
    // No header gives an empty token rather than an error, so the row is still created without
    // one.
    return {};
}

// Searches the raw text for the quoted key without parsing it. The presence of the key decides,
// not its value: {"ignoreSocket": false} matches as well, in whatever case and at whatever depth.
// A body that is not JSON is simply searched as text.
bool IgnoresSocket(const std::string& ABody) {
    return TAscii::Lower(ABody).find("\"ignoresocket\"") != std::string::npos;
}

void Store(TTblProtocoloRequisicoes& AProtocol, IConnection* AConnection) {
    // Declared outside the if so that a connection opened here lives until the write below is
    // done; AConnection merely points into it.
    std::shared_ptr<IConnection> own;
    if (AConnection == nullptr) {
        own = TLibFunctionsDatabase::newConnection();
        AConnection = own.get();
    }
    // On a connection passed in, the write belongs to whatever transaction the caller has open
    // there.
    TStatusProtocolDAO(*AConnection).AppendEditRecord(AProtocol);
}

// Steps after the row is stored: build the message and hand it to the hub; any failure is
// logged and the row stays as stored.
void Notify(const TTblProtocoloRequisicoes& AProtocol, TtypeProcesso AtypeProcesso,
            TtypeMessage AtypeMessage, bool ASaveMensage,
            const std::function<TProtocolRequestController::THubAddress()>& AAddress) {
    // AAddress is a function, not a finished address, so that it runs inside this try. Reading the
    // context or the user can fail, and such a failure is then logged like one of the hub instead
    // of reaching a caller whose row is already stored.
    try {
        const TJson message = TProtocolRequestController::BuildHubMessage(
            AProtocol, AtypeProcesso, AtypeMessage, ASaveMensage, AAddress());
        // The hub gets the whole message as one JSON text.
        TWebSocketMessage::doWsMessage(message.dump());
    } catch (const std::exception& e) {
        TLibFunctions::PrintLogs(Tlogs{"UpdateProtocol-kvSocket.SendMessage", e.what()}, true);
    }
}

// The user and the system number come from the token, the entity from the request's context, and
// the last two values from the request's headers. PrefixUser and Alias are taken by value and
// moved, so callers can pass temporaries.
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

}  // namespace ProtocolRequest

std::shared_ptr<TTblProtocoloRequisicoes> TProtocolRequestController::initializeProtocol(
    THorseRequest& req, IConnection* AConnection) {
    // Takes the token straight from the request but builds the content through a TRequestContent,
    // so rows started from a live request and from a snapshot hold content made by the same
    // conversion.
    auto row = std::make_shared<TTblProtocoloRequisicoes>();
    row->FToken = req.Header("authorization");
    row->Frequest_content = TContent::FromRequest(TRequestContent(&req, true));
    auto connection = TLibFunctionsDatabase::newConnection(req);
    return ProtocolRequest::Create(std::move(row), *connection);
}

std::shared_ptr<TTblProtocoloRequisicoes> TProtocolRequestController::initializeProtocol(
    const TRequestContent& req, IConnection* AConnection) {
    auto row = std::make_shared<TTblProtocoloRequisicoes>();
    // A snapshot keeps its headers in a map, so the token is looked up by spelling here instead of
    // through the request's Header call.
    row->FToken = ProtocolRequest::SnapshotToken(req);
    row->Frequest_content = TContent::FromRequest(req);
    auto connection = TLibFunctionsDatabase::newConnection(req);
    return ProtocolRequest::Create(std::move(row), *connection);
}

std::shared_ptr<TTblProtocoloRequisicoes> TProtocolRequestController::GetProtocol(
    const std::string& AID, IConnection* AConnection) {
    // Same rule as in Store: the owner must outlive the read, so it is declared before the if and
    // released when the function returns.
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
    // The write comes first and outside the guarded notification, so its exception reaches the
    // caller and no message is sent for a row that was not stored.
    ProtocolRequest::Store(AProtocol, AConnection);
    if (ProtocolRequest::IgnoresSocket(req.body))
        return;
    // The lambda captures by reference, which holds because Notify calls it before returning. It
    // must not be kept for later.
    ProtocolRequest::Notify(AProtocol, AtypeProcesso, AtypeMessage, ASaveMensage, [&] {
        TKvDadosCompetencia context;
        GetDadosCompetencia(req, context);
        // The context's token is preferred; the one saved with the protocol stands in when the
        // context has none.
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
    // Same steps as the snapshot overload, with two differences: the opt-out is searched in
    // RawBody, and the user is found by the protocol's saved token without looking at the
    // context's.
    ProtocolRequest::Store(AProtocol, AConnection);
    if (ProtocolRequest::IgnoresSocket(req.RawBody))
        return;
    ProtocolRequest::Notify(AProtocol, AtypeProcesso, AtypeMessage, ASaveMensage, [&] {
        TKvDadosCompetencia context;
        GetDadosCompetencia(req, context);
        return ProtocolRequest::AddressOf(AProtocol.FToken, context.entidade,
                                          req.Header("prefix-user"), req.Header("alias"));
    });
}

TJson TProtocolRequestController::BuildHubMessage(const TTblProtocoloRequisicoes& AProtocol,
                                                  TtypeProcesso AtypeProcesso,
                                                  TtypeMessage AtypeMessage, bool ASaveMensage,
                                                  const THubAddress& AAddress) {
    // Numbers travel as decimal strings. A row with a null status, entity 0 and system 3 gives
    // variant "0", no internalEntity key and sistema "3".
    TJson message = TJson::object();
    message["typeMessage"] = std::to_string(static_cast<int>(AtypeMessage));
    message["variant"] = std::to_string(AProtocol.Fstatus == kNullInt ? 0 : AProtocol.Fstatus);
    message["typeProcess"] = std::to_string(static_cast<int>(AtypeProcesso));
    if (AAddress.Entidade > 0)
        message["internalEntity"] = std::to_string(AAddress.Entidade);
    message["sendTo"] = AAddress.SendTo;
    message["sistema"] = std::to_string(AAddress.Sistema);
    // The armazena key is set to true or left out; it is never written as false. ASaveMensage asks
    // for it on the process types not listed here.
    if (AtypeProcesso == TtypeProcesso::tpFile || AtypeProcesso == TtypeProcesso::tpCallReport ||
        AtypeProcesso == TtypeProcesso::tpCallBack || ASaveMensage)
        message["armazena"] = true;
    message["prefix-user"] = AAddress.PrefixUser;
    message["alias"] = AAddress.Alias;
    // The row is wrapped in the usual return envelope and then dumped, so "message" holds JSON as
    // text inside the JSON and a receiver has to parse it a second time. Without an envelope it is
    // an empty string.
    const auto envelope = TReturnDefault::getReturn(true, AProtocol.Marshal().dump(), "");
    message["message"] = envelope ? envelope->dump() : std::string();
    return message;
}

void TProtocolRequestController::Regitry() {
    using ProtocolRequest::kPrefix;
    // doList serves the route with and without a protocol in the path. The start route is a GET
    // that stores a new row, so repeating the call creates another one.
    THorse::Get(kPrefix + "statusprotocol", doList);
    THorse::Get(kPrefix + "statusprotocol/:protocolo", doList);
    THorse::Get(kPrefix + "statusprotocol/start", doStart);
    THorse::Post(kPrefix + "statusprotocol/", doPost);
}

void TProtocolRequestController::doList(THorseRequest& Req, THorseResponse& Res) {
    TResourceHandler::Guarded(Res, "[TProtocolRequestController.doList]",
                              "Falha ao requisitar o Protocolo da Requisição", [&] {
                                  auto connection = TLibFunctionsDatabase::newConnection(Req);
                                  auto list = TStatusProtocolDAO(*connection).getStatusProtcol(Req);
                                  TResourceHandler::AnswerModel(Req, Res, list.get());
                              });
}

void TProtocolRequestController::doStart(THorseRequest& Req, THorseResponse& Res) {
    TResourceHandler::Guarded(Res, "[TProtocolRequestController.doStart]",
                              "Falha ao requisitar startar o protocolo", [&] {
                                  auto connection = TLibFunctionsDatabase::newConnection(Req);
                                  // The row is stored before the answer is written, so the client
                                  // receives a protocol that already exists.
                                  auto row = initializeProtocol(Req, connection.get());
                                  TResourceHandler::AnswerModel(Req, Res, row.get());
                              });
}

void TProtocolRequestController::doPost(THorseRequest& Req, THorseResponse& Res) {
    TResourceHandler::Guarded(
        Res, "[TProtocolRequestController.doPost]", ProtocolRequest::kFailurePost, [&] {
            // An absent body object and one that JsonToModel rejects with invalid_argument both
            // end with row null and the same failure text, before a connection is opened. Other
            // exceptions pass on to Guarded.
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
            auto connection = TLibFunctionsDatabase::newConnection(Req);
            // The answer comes after the transaction, so a write that throws never reaches
            // AnswerModel and the client is not shown a row that was not saved.
            TResourceHandler::InTransaction(
                *connection, [&] { TStatusProtocolDAO(*connection).AppendEditRecord(*row); });
            TResourceHandler::AnswerModel(Req, Res, row.get());
        });
}
