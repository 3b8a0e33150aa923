#include "server/core/WebSocketMessage.hpp"
#include "server/core/RegisterResource.hpp"
#include "server/core/ResourceHandler.hpp"

#include <cstdint>
#include <ctime>
#include <exception>
#include <optional>
#include <stdexcept>
#include <thread>
#include <utility>

#include "framework/Ascii.hpp"
#include "framework/BackgroundRuns.hpp"
#include "framework/Base64.hpp"
#include "framework/Digests.hpp"
#include "framework/Json.hpp"
#include "framework/LibFunctionsDatabase.hpp"
#include "framework/Logs.hpp"
#include "framework/ReturnDefault.hpp"
#include "framework/StrictNumber.hpp"
#include "framework/SystemConfig.hpp"
#include "server/core/KvDadosCompetencia.hpp"
#include "server/core/KvSocket.hpp"
#include "server/core/LocalCallers.hpp"
#include "server/core/RequestContent.hpp"
#include "server/core/Vars.hpp"
#include "server/http/HorseRequest.hpp"
#include "server/http/HorseResponse.hpp"

namespace WebSocketMessageDetail {

const std::string kPrefix = "api/v1/torvane/";

// A member read as an integer: a whole number, or a text holding one.
std::optional<int> IntegerOf(const TJson& AObject, const char* AName) {
    const auto member = AObject.find(AName);
    if (member == AObject.end())
        return std::nullopt;
    std::optional<int64_t> value;
    if (member->is_number_unsigned())
        value = member->get<uint64_t>() <= INT32_MAX ? member->get<int64_t>() : INT64_MAX;
    else if (member->is_number_integer())
        value = member->get<int64_t>();
    else if (member->is_string())
        value = TStrictNumber::ToInt64(member->get<std::string>());
    if (value && *value >= INT32_MIN && *value <= INT32_MAX)
        return static_cast<int>(*value);
    return std::nullopt;
}

// A member read as a text: a text, or a number as written; nothing for other kinds.
std::optional<std::string> TextOf(const TJson& AObject, const char* AName) {
    const auto member = AObject.find(AName);
    if (member == AObject.end())
        return std::nullopt;
    if (member->is_string())
        return member->get<std::string>();
    if (member->is_number())
        return member->dump();
    return std::nullopt;
}

std::optional<bool> BooleanOf(const TJson& AObject, const char* AName) {
    const auto member = AObject.find(AName);
    if (member == AObject.end())
        return std::nullopt;
    if (member->is_boolean())
        return member->get<bool>();
    if (member->is_string()) {
        const std::string text = TAscii::Lower(TAscii::Trim(member->get<std::string>()));
        if (text == "true")
            return true;
        if (text == "false")
            return false;
    }
    return std::nullopt;
}

// The content of "message": an object's JSON text. An object may also come as the JSON text
// of one (the protocol updates carry their envelope so).
std::string MessageBody(const TJson& AObject) {
    const auto member = AObject.find("message");
    if (member == AObject.end())
        return {};
    if (member->is_object())
        return member->dump();
    if (member->is_string()) {
        const TJson parsed = TJsonText::Parse(member->get<std::string>());
        if (parsed.is_object())
            return parsed.dump();
    }
    return {};
}

// The validator's password of the server's local date.
std::string DailyPassword(const std::string& AName) {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    char date[16];
    std::strftime(date, sizeof date, "%Y%m%d", &local);
    return TLibFunctions::Md5(AName + date);
}

// The "authorization" header's user and password; nothing when it holds no Basic pair.
std::optional<std::pair<std::string, std::string>> BasicCredentials(const THorseRequest& Req) {
    std::string value = Req.Header("authorization");
    const size_t scheme = TAscii::Lower(value).find("basic");
    if (scheme != std::string::npos)
        value.erase(scheme, 5);
    std::string decoded;
    try {
        decoded = TLibFunctions::DecodeBase64(TAscii::Trim(value));
    } catch (const std::invalid_argument&) {
        return std::nullopt;
    }
    const size_t colon = decoded.find(':');
    if (colon == std::string::npos)
        return std::pair<std::string, std::string>{decoded, std::string()};
    return std::pair<std::string, std::string>{decoded.substr(0, colon), decoded.substr(colon + 1)};
}

void Refuse(THorseResponse& Res) {
    Res.Status(401).Send("unAuthorized");
}

}  // namespace WebSocketMessageDetail

TSendParams TWebSocketMessage::ParseDescription(const std::string& ABody) {
    using namespace WebSocketMessageDetail;
    const TJson description = TJsonText::Parse(ABody);
    if (!description.is_object())
        throw std::invalid_argument("A descrição da mensagem não é um objeto JSON.");
    for (const char* required : {"variant", "typeProcess", "typeMessage"}) {
        if (!description.contains(required))
            throw std::invalid_argument(std::string("A descrição da mensagem não tem o membro \"") +
                                        required + "\".");
    }

    TSendParams params = TSendParams::New();
    switch (IntegerOf(description, "variant").value_or(0)) {
        case 0:
        case 1:
            params.VariantType = TtypeInfoVariantMessage::tivInfo;
            break;
        case 2:
            params.VariantType = TtypeInfoVariantMessage::tivSucess;
            break;
        case 4:
            params.VariantType = TtypeInfoVariantMessage::tivDanger;
            break;
        default:
            break;
    }
    if (const auto process = IntegerOf(description, "typeProcess")) {
        if (*process == 0)
            params.TypeProcesso = TtypeProcesso::tpInfo;
        else if (*process >= 1 && *process <= 5)
            params.TypeProcesso = static_cast<TtypeProcesso>(*process);
    }
    if (const auto type = IntegerOf(description, "typeMessage")) {
        if (*type == 0)
            params.typeMessage = TtypeMessage::tmPrivate;
        else if (*type >= 1 && *type <= 5)
            params.typeMessage = static_cast<TtypeMessage>(*type);
    }
    params.prefixUser = TextOf(description, "prefix-user").value_or("");
    params.sendTo = TextOf(description, "sendTo").value_or("");
    if (const auto system = IntegerOf(description, "sistema"))
        params.codSystem = *system;
    if (const auto store = BooleanOf(description, "armazena"))
        params.armazena = *store;
    params.alias = TextOf(description, "alias").value_or("");
    if (const auto entity = IntegerOf(description, "internalEntity"))
        params.InternalEntity = *entity;
    params.body = MessageBody(description);
    return params;
}

void TWebSocketMessage::doWsMessage(const std::string& ABody) {
    const TSendParams params = ParseDescription(ABody);
    try {
        TVars::getKvScokect()->SendMessage(params);
    } catch (const std::exception& e) {
        TLibFunctions::PrintLogs(Tlogs{"TWebSocketMessage.doWsMessage", e.what()}, true);
    }
}

void TWebSocketMessage::sendMessage(const std::string& Amessage, const TRequestContent& Areq,
                                    TtypeMessage AtypeMessage) {
    try {
        TKvDadosCompetencia context = ContextOf(Areq);
        const TUserInfo user = TLibFunctionsDatabase::GetUserInfo(context.token, true);
        TJson description = TJson::object();
        description["typeMessage"] = std::to_string(static_cast<int>(AtypeMessage));
        description["variant"] = "0";
        description["typeProcess"] = "0";
        if (Areq.header.count("armazena") > 0)
            description["armazena"] = true;
        if (context.entidade > 0)
            description["internalEntity"] = std::to_string(context.entidade);
        description["sendTo"] = user.FUser;
        description["sistema"] = std::to_string(user.FInternalSystem);
        description["prefix-user"] = Areq.header.Value("prefix-user");
        description["alias"] = Areq.header.Value("alias");
        const auto envelope = TReturnDefault::getReturn(true, Amessage, "");
        description["message"] = envelope ? *envelope : TJson::object();
        doWsMessage(description.dump());
    } catch (const std::exception& e) {
        TLibFunctions::PrintLogs(Tlogs{"UpdateProtocol-kvSocket.SendMessage", e.what()}, true);
    }
}

void TWebSocketMessage::Validate(THorseRequest& Req, THorseResponse& Res,
                                 const std::function<void()>& Next) {
    using namespace WebSocketMessageDetail;
    const std::string& name = Settings().HubValidatorName;
    const auto credentials = BasicCredentials(Req);
    if (!credentials || name.empty() || credentials->first != name ||
        TAscii::Upper(TAscii::Trim(credentials->second)) != DailyPassword(name)) {
        Refuse(Res);
        return;
    }
    Next();
}

void TWebSocketMessage::wsMessage(THorseRequest& Req, THorseResponse& Res) {
    const std::string body = Req.RawBody;
    try {
        TBackgroundRuns::Start([body] {
            try {
                doWsMessage(body);
            } catch (const std::exception& e) {
                TLibFunctions::PrintLogs(Tlogs{"TWebSocketMessage.doWsMessage", e.what()}, true);
            }
        });
        Res.Send(TReturnDefault::getReturn(true, "Menssagem Envidada", ""));
    } catch (const std::exception& e) {
        TLibFunctions::PrintLogs(Tlogs{"TWebSocketMessage.wsMessage", e.what()}, true);
        TResourceHandler::AnswerFailure(Res, "", "Menssagem não Envidada", e);
    }
}

void TWebSocketMessage::wsReceive(THorseRequest& Req, THorseResponse& Res) {
    const std::string text = Req.RawBody;
    const TJson message = TJsonText::Parse(text);
    const auto auth = message.is_object() ? message.find("auth") : message.end();
    if (!message.is_object() || auth == message.end() || !auth->is_string() ||
        auth->get<std::string>() != Settings().HubAccessValue) {
        TLibFunctions::PrintLogs(
            Tlogs{"TWebSocketMessage.wsReceive",
                  "Mensagem do concentrador recusada: valor de acesso ausente ou inválido."},
            Settings().ShowLogs);
        WebSocketMessageDetail::Refuse(Res);
        return;
    }
    try {
        TBackgroundRuns::Start([text] {
            try {
                TVars::getKvScokect()->ReceiveMessage(text);
            } catch (const std::exception& e) {
                TLibFunctions::PrintLogs(Tlogs{"TWebSocketMessage.wsReceive", e.what()}, true);
            }
        });
        Res.Send(TReturnDefault::getReturn(true, "mensagem recebida do concentrador", ""));
    } catch (const std::exception& e) {
        TLibFunctions::PrintLogs(Tlogs{"TWebSocketMessage.wsReceive", e.what()}, true);
        TResourceHandler::AnswerFailure(Res, "", "Menssagem não recebida", e);
    }
}

void TWebSocketMessage::Registry() {
    using WebSocketMessageDetail::kPrefix;
    TRegisterResource::AddRoutes({
        {TRouteMethod::Post,
         kPrefix + "wsMessage",
         wsMessage,
         {TRequestAdmission::LocalCallersOnly}},
        {TRouteMethod::Post, kPrefix + "wsReceive", wsReceive, {Validate}},
    });
}
