#include "server/core/KvSocket.hpp"

#include <atomic>
#include <exception>
#include <stdexcept>

#include "framework/Ascii.hpp"
#include "framework/HttpClient.hpp"
#include "framework/Logs.hpp"
#include "framework/SystemConfig.hpp"

namespace KvSocketDetail {

constexpr int kHubTimeOut = 2000;  // ms, registration and posts
constexpr int kRetryLimit = 10;    // failures after which a post is no longer tried again
constexpr std::chrono::milliseconds kRetryWait{3000};
// Messages waiting for the sender thread; past it the oldest is dropped, so that a hub that is
// down for long cannot make the queue grow without end.
constexpr size_t kQueueLimit = 1000;

// Tests shorten the wait after a failed post; negative: the real one.
std::atomic<long long> gRetryWaitForTests{-1};

std::chrono::milliseconds RetryWait() {
    const long long wait = gRetryWaitForTests.load();
    return wait < 0 ? kRetryWait : std::chrono::milliseconds(wait);
}

bool IsBlank(const std::string& AText) {
    return TAscii::Trim(AText).empty();
}

// The text as a JSON value: what it parses to, else a JSON string holding it.
TJson AsJsonValue(const std::string& AText) {
    TJson value = TJsonText::Parse(AText);
    if (value.is_discarded())
        return TJson(AText);
    return value;
}

const char* TypeName(TtypeMessage AType) {
    switch (AType) {
        case TtypeMessage::tmPublic:
            return "public_msg";
        case TtypeMessage::tmPrivate:
            return "private_msg";
        case TtypeMessage::tmGroup:
            return "group_msg";
        case TtypeMessage::tmUser:
            return "username";
        case TtypeMessage::tmGetall:
            return "getAll";
        default:
            return nullptr;
    }
}

const char* VariantName(TtypeInfoVariantMessage AVariant) {
    switch (AVariant) {
        case TtypeInfoVariantMessage::tivInfo:
            return "info";
        case TtypeInfoVariantMessage::tivSucess:
            return "success";
        case TtypeInfoVariantMessage::tivWarning:
            return "warning";
        case TtypeInfoVariantMessage::tivDanger:
            return "danger";
        default:
            return nullptr;
    }
}

const char* ProcessName(TtypeProcesso AProcess) {
    switch (AProcess) {
        case TtypeProcesso::tpLogin:
            return "login";
        case TtypeProcesso::tpFile:
            return "file";
        case TtypeProcesso::tpCallReport:
            return "callReport";
        case TtypeProcesso::tpCallBack:
            return "callBack";
        default:
            return "info";
    }
}

// The kind named by a delivered message's "type": the kind's own name or the hub's name of it;
// anything else is tmUnknow.
TtypeMessage TypeOfName(const std::string& AName) {
    static const struct {
        const char* Own;
        TtypeMessage Type;
    } names[] = {{"tmPublic", TtypeMessage::tmPublic},
                 {"tmPrivate", TtypeMessage::tmPrivate},
                 {"tmGroup", TtypeMessage::tmGroup},
                 {"tmUser", TtypeMessage::tmUser},
                 {"tmGetall", TtypeMessage::tmGetall}};
    for (const auto& name : names) {
        if (AName == name.Own || AName == TypeName(name.Type))
            return name.Type;
    }
    return TtypeMessage::tmUnknow;
}

TRecSendRequest HubRequest(const std::string& AUrl, const std::string& AEndPoint,
                           std::string ABody) {
    TRecSendRequest request = TRecSendRequest::New();
    request.TipoRequisicao = TTipoRequisicao::trPost;
    request.BaseURL = AUrl;
    request.EndPoint = AEndPoint;
    request.TerminarComBarra = AEndPoint.empty();
    request.Body = std::move(ABody);
    request.ContentType = "application/json";
    request.Accept = "*/*";
    request.TimeOut = kHubTimeOut;
    return request;
}

// The failure text of a refused answer: its content, or the status when it has none.
std::string RefusalText(const TRecResponse& AResponse) {
    if (!IsBlank(AResponse.Content))
        return AResponse.Content;
    return "O concentrador de socket respondeu com o status " +
           std::to_string(AResponse.StatusCode);
}

// A delivered message as it may be logged: the hub's access value it carries ("auth", at the
// top or inside "data") is a shared secret and never goes into the log.
std::string WithoutAccessValue(const std::string& AText) {
    TJson message = TJsonText::Parse(AText);
    if (!message.is_object())
        return AText;
    bool changed = false;
    for (TJson* object : {&message, message.contains("data") ? &message["data"] : nullptr}) {
        if (object && object->is_object() && object->contains("auth")) {
            (*object)["auth"] = "***";
            changed = true;
        }
    }
    return changed ? message.dump() : AText;
}

}  // namespace KvSocketDetail

TJson TregisterSocketModelClass::ToJson() const {
    TJson body = TJson::object();
    body["registerName"] = FregisterName;
    body["registerSystem"] = FregisterSystem;
    body["registerEntity"] = FregisterEntity;
    body["registerPort"] = FregisterPort;
    body["callbackRoute"] = FcallbackRoute;
    body["callbackMethod"] = FcallbackMethod;
    return body;
}

TKvSocket::TKvSocket(int ACodigoSac, int ACodSistema, int AEntidade, std::string AUser,
                     int ACallbackPort, std::string ACallBackToute, int AinternalEntity)
    : TKvSocket(ACodigoSac, ACodSistema, AEntidade, std::move(AUser), ACallbackPort,
                std::move(ACallBackToute), AinternalEntity, nullptr) {}

TKvSocket::TKvSocket(int ACodigoSac, int ACodSistema, int AEntidade, std::string AUser,
                     int ACallbackPort, std::string ACallBackToute, int AinternalEntity,
                     std::function<TIdentity()> AResolveIdentity)
    : FCodigoSac(ACodigoSac),
      FCodSistema(ACodSistema),
      Fentidade(AEntidade),
      Fuser(std::move(AUser)),
      FUrl(Settings().HubUrl),
      FAccess(Settings().HubAccessValue),
      FinternalEntity(AinternalEntity),
      FCallbackPort(ACallbackPort),
      FcallbackRoute(std::move(ACallBackToute)) {
    FRegisterSocket.FregisterName = Fuser;
    FRegisterSocket.FregisterSystem = FCodSistema;
    FRegisterSocket.FregisterEntity = Fentidade;
    FRegisterSocket.FregisterPort = FCallbackPort;
    FRegisterSocket.FcallbackRoute = FcallbackRoute;
    FRegisterSocket.FcallbackMethod = "POST";
    FBusy = static_cast<bool>(AResolveIdentity);
    FSender = std::thread(
        [this, resolve = std::move(AResolveIdentity)]() mutable { Run(std::move(resolve)); });
}

TKvSocket::~TKvSocket() {
    Stop();
}

void TKvSocket::Stop() {
    {
        std::lock_guard lock(FLock);
        FStopped = true;
    }
    FChanged.notify_all();
    if (!FSender.joinable())
        return;
    if (FSender.get_id() == std::this_thread::get_id())
        FSender.detach();
    else
        FSender.join();
}

void TKvSocket::SetOnLogInfo(std::function<void(const std::string&)> AOnLoginfo) {
    std::lock_guard lock(FLock);
    FonLoginfo = std::move(AOnLoginfo);
}

void TKvSocket::LogInfo(const std::string& AText) const {
    std::function<void(const std::string&)> callback;
    {
        std::lock_guard lock(FLock);
        callback = FonLoginfo;
    }
    try {
        if (callback)
            callback(AText);
        else
            TLibFunctions::PrintLogs(Tlogs{AText}, Settings().ShowLogs);
    } catch (const std::exception& e) {
        TLibFunctions::PrintLogs(Tlogs{"[TKvSocket.LogInfo]", e.what()}, true);
    }
}

bool TKvSocket::Registred() const {
    std::lock_guard lock(FLock);
    return FRegistred;
}

int TKvSocket::CountSend() const {
    std::lock_guard lock(FLock);
    return FcountSend;
}

TKvSocket::TIdentity TKvSocket::Identity() const {
    std::lock_guard lock(FLock);
    return {Fentidade, Fuser};
}

void TKvSocket::SetRetryWaitForTests(std::optional<std::chrono::milliseconds> AWait) {
    KvSocketDetail::gRetryWaitForTests = AWait ? AWait->count() : -1;
}

void TKvSocket::registerSocket() {
    std::string body;
    {
        std::lock_guard lock(FLock);
        if (FRegistred)
            return;
        body = FRegisterSocket.ToJson().dump();
    }
    try {
        TRecSendRequest request = KvSocketDetail::HubRequest(FUrl, "register", std::move(body));
        const TRecResponse response = TLibFunctions::sendRequest(request);
        if (response.StatusCode != 200 && response.StatusCode != 201 && response.StatusCode != 400)
            throw std::runtime_error(KvSocketDetail::RefusalText(response));
        {
            std::lock_guard lock(FLock);
            FRegistred = true;
        }
        LogInfo("Servidor registrado com o concentrador de socket");
    } catch (const std::exception& e) {
        LogInfo(std::string("TKvSocket.registerSocket: ") + e.what());
    }
}

void TKvSocket::RequestRegistration() {
    {
        std::lock_guard lock(FLock);
        FRegistrationWanted = true;
    }
    FChanged.notify_all();
}

void TKvSocket::SendMessage(const TSendParams& Aparams) {
    bool dropped = false;
    {
        std::unique_lock lock(FLock);
        if (FStopped) {
            // Only while the server stops: the message has nowhere to go.
            lock.unlock();
            LogInfo(
                "TKvSocket.SendMessage: ligação com o concentrador encerrada, mensagem "
                "descartada");
            return;
        }
        FQueue.push_back(Aparams);
        if (FQueue.size() > KvSocketDetail::kQueueLimit) {
            FQueue.pop_front();
            dropped = true;
        }
    }
    FChanged.notify_all();
    if (dropped)
        LogInfo(
            "TKvSocket.SendMessage: fila do concentrador cheia, a mensagem mais antiga foi "
            "descartada");
}

std::string TKvSocket::BuildMessage(const TSendParams& Aparams) const {
    using namespace KvSocketDetail;
    const TIdentity identity = Identity();
    TJson data = TJson::object();
    if (const char* type = TypeName(Aparams.typeMessage))
        data["type"] = type;
    if (Aparams.typeMessage == TtypeMessage::tmPrivate) {
        data["username"] = TAscii::Trim(Aparams.prefixUser) + Aparams.sendTo;
        data["clientId"] = "0c";
    }
    const bool byUser = Aparams.typeMessage == TtypeMessage::tmPrivate ||
                        Aparams.typeMessage == TtypeMessage::tmUser;
    if ((byUser && identity.Entidade > 0) || Aparams.typeMessage == TtypeMessage::tmGroup)
        data["entCodigo"] = identity.Entidade;
    if (Aparams.typeMessage == TtypeMessage::tmUser)
        data["text"] = identity.User;
    if (const char* variant = VariantName(Aparams.VariantType))
        data["variant"] = variant;
    if (Aparams.TypeProcesso == TtypeProcesso::tpEnvio)
        data["processo"] = "ENVIO";
    else
        data["typeProcess"] = ProcessName(Aparams.TypeProcesso);
    data["alias"] = Aparams.alias;
    if (Aparams.InternalEntity > 0)
        data["internalEntity"] = Aparams.InternalEntity;
    if (!IsBlank(Aparams.protocol))
        data["protocol"] = Aparams.protocol;
    if (!IsBlank(Aparams.path))
        data["path"] = Aparams.path;
    data["clientUsername"] = identity.User;
    data["auth"] = FAccess;
    if (Aparams.codSystem != 0)
        data["sistema"] = Aparams.codSystem > 0 ? Aparams.codSystem : FCodigoSac;
    if (!IsBlank(Aparams.body))
        data[Aparams.TypeProcesso == TtypeProcesso::tpEnvio ? "fileNames" : "message"] =
            AsJsonValue(Aparams.body);
    if (Aparams.armazena)
        data["armazena"] = true;

    TJson message = TJson::object();
    message["registerName"] = identity.User;
    message["data"] = std::move(data);
    return message.dump();
}

void TKvSocket::ReceiveMessage(const std::string& AText) {
    LogInfo(KvSocketDetail::WithoutAccessValue(AText));
    std::map<std::string, TonReceiveMessage> handlers;
    {
        std::lock_guard lock(FLock);
        handlers = FReceiveMessage;
    }
    if (handlers.empty())
        return;
    TtypeMessage type = TtypeMessage::tmUnknow;
    std::string text = AText;
    const TJson message = TJsonText::Parse(AText);
    if (message.is_object()) {
        const auto member = message.find("type");
        type = KvSocketDetail::TypeOfName(member != message.end() && member->is_string()
                                              ? member->get<std::string>()
                                              : std::string("tmUnknow"));
        text = message.dump();
    }
    for (const auto& [key, handler] : handlers) {
        try {
            handler(nullptr, key, type, text);
        } catch (const std::exception& e) {
            TLibFunctions::PrintLogs(Tlogs{"[TKvSocket.ReceiveMessage]", key, e.what()}, true);
        }
    }
}

void TKvSocket::addReceiveMessage(const std::string& AKey, TonReceiveMessage AReceiveMessage) {
    std::lock_guard lock(FLock);
    FReceiveMessage[AKey] = std::move(AReceiveMessage);
}

void TKvSocket::removeReceiveMessage(const std::string& AKey) {
    std::lock_guard lock(FLock);
    FReceiveMessage.erase(AKey);
}

bool TKvSocket::WaitUntilSent(std::chrono::milliseconds ALimit) {
    std::unique_lock lock(FLock);
    const auto idle = [this] { return FQueue.empty() && !FBusy && !FRegistrationWanted; };
    FChanged.wait_for(lock, ALimit, [&] { return FStopped || FFailing || idle(); });
    return idle();
}

bool TKvSocket::WaitFor(std::chrono::milliseconds ADuration) {
    std::unique_lock lock(FLock);
    return !FChanged.wait_for(lock, ADuration, [this] { return FStopped; });
}

void TKvSocket::Resolve(const std::function<TIdentity()>& AResolveIdentity) {
    try {
        const TIdentity identity = AResolveIdentity();
        std::lock_guard lock(FLock);
        Fentidade = identity.Entidade;
        Fuser = identity.User;
        FRegisterSocket.FregisterName = Fuser;
        FRegisterSocket.FregisterEntity = Fentidade;
    } catch (const std::exception& e) {
        LogInfo(std::string("TKvSocket.Create: ") + e.what());
    }
}

void TKvSocket::Run(std::function<TIdentity()> AResolveIdentity) {
    if (AResolveIdentity)
        Resolve(AResolveIdentity);
    std::unique_lock lock(FLock);
    FBusy = false;
    FChanged.notify_all();
    for (;;) {
        FChanged.wait(lock, [this] { return FStopped || FRegistrationWanted || !FQueue.empty(); });
        if (FStopped)
            return;
        FBusy = true;
        FRegistrationWanted = false;  // a post registers first when it has to
        std::optional<TSendParams> next;
        if (!FQueue.empty()) {
            next = std::move(FQueue.front());
            FQueue.pop_front();
        }
        lock.unlock();
        try {
            if (next)
                Post(BuildMessage(*next));
            else
                registerSocket();
        } catch (const std::exception& e) {
            LogInfo(std::string("TKvSocket.SendMessage: ") + e.what());
        }
        lock.lock();
        FBusy = false;
        FChanged.notify_all();
    }
}

void TKvSocket::Post(const std::string& AMessage) {
    using namespace KvSocketDetail;
    for (;;) {
        std::string failure;
        try {
            if (!Registred())
                registerSocket();
            TRecSendRequest request = HubRequest(FUrl, "", AMessage);
            const TRecResponse response = TLibFunctions::sendRequest(request);
            if (response.StatusCode == 200 || response.StatusCode == 201)
                return;
            {
                std::lock_guard lock(FLock);
                FRegistred = false;
            }
            failure = RefusalText(response);
        } catch (const std::exception& e) {
            failure = e.what();
        }
        LogInfo("TKvSocket.SendMessage[error(" + std::to_string(CountSend()) + ")]=>" + failure);
        {
            std::lock_guard lock(FLock);
            FFailing = true;
        }
        FChanged.notify_all();
        const bool running = WaitFor(RetryWait());
        int counter = 0;
        {
            std::lock_guard lock(FLock);
            FFailing = false;
            if (running)
                counter = ++FcountSend;
        }
        if (!running)
            return;
        if (counter >= kRetryLimit)
            return;
    }
}
