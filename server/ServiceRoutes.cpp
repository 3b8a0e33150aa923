#include "server/ServiceRoutes.hpp"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <stdexcept>
#include <thread>
#include <vector>

#include "framework/Ascii.hpp"
#include "framework/BackgroundRuns.hpp"
#include "framework/DateTime.hpp"
#include "framework/LibFunctionsDatabase.hpp"
#include "framework/LocalStorage.hpp"
#include "framework/Logs.hpp"
#include "framework/ProgramFiles.hpp"
#include "framework/ProgramFolder.hpp"
#include "framework/ReturnDefault.hpp"
#include "framework/StatusInfo.hpp"
#include "framework/StrictNumber.hpp"
#include "framework/SystemConfig.hpp"
#include "server/RequestAdmission.hpp"
#include "server/core/EntityAccessMiddleware.hpp"
#include "server/core/KvServer.hpp"
#include "server/core/ProtocolRequest.hpp"
#include "server/core/RegisterResource.hpp"
#include "server/core/RequestContent.hpp"
#include "server/core/ResourceHandler.hpp"
#include "server/core/Vars.hpp"

namespace ServiceRoutesDetail {

constexpr int kProtocolTestPauseMs = 5000;
constexpr size_t kMaxProgramNameLength = 100;
constexpr size_t kMaxSystemIdLength = 9;

// One flag for every running protocol exercise: a stop ends them all, a new start clears it.
std::atomic<bool> gStopProtocolTest{false};

const char* const kHasUpdate = R"({"status":true,"data":{"hasUpdate":true}})";
const char* const kNoUpdate = R"({"status":false,"data":{"hasUpdate":false}})";

int ProtocolTestPauseMs() {
    const char* knob = std::getenv("TORVANE_TEST_PROTOCOL_TEST_MS");
    if (knob == nullptr)
        return kProtocolTestPauseMs;
    const int value = TStrictNumber::ToIntDef(knob, kProtocolTestPauseMs);
    return value >= 1 && value <= 60000 ? value : kProtocolTestPauseMs;
}

// A member of the body as text: texts as they are, whole numbers in decimal; nullopt when the
// member is absent or of another kind.
std::optional<std::string> MemberText(const TJson& ABody, const char* AName) {
    const auto member = ABody.find(AName);
    if (member == ABody.end())
        return std::nullopt;
    if (member->is_string())
        return member->get<std::string>();
    if (member->is_number_integer())
        return std::to_string(member->get<long long>());
    return std::nullopt;
}

// The numbers of a dotted version text, in order; none when a part is no number.
std::vector<long long> VersionParts(const std::string& AVersion) {
    std::vector<long long> parts;
    size_t start = 0;
    while (true) {
        const size_t dot = AVersion.find('.', start);
        const std::string part = AVersion.substr(start, dot == std::string::npos ? dot : dot - start);
        const auto number = TStrictNumber::ToInt64(part);
        if (!number || *number < 0)
            return {};
        parts.push_back(*number);
        if (dot == std::string::npos)
            return parts;
        start = dot + 1;
    }
}

// What "checkVersion" was asked, once it has passed the checks.
struct TVersionQuery {
    std::string Name;
    std::string Version;
    std::string IdSistema;
};

// The body's three members, or the pt-BR reason why the request is refused.
TVersionQuery ReadVersionQuery(const THorseRequest& Req) {
    if (!Req.JsonBody || !Req.JsonBody->is_object())
        throw std::invalid_argument(
            "Corpo da requisição inválido: informe name, version e idSistema em JSON.");
    const TJson& body = *Req.JsonBody;
    const auto name = MemberText(body, "name");
    const auto version = MemberText(body, "version");
    const auto id = MemberText(body, "idSistema");
    if (!name || !version || !id)
        throw std::invalid_argument(
            "Corpo da requisição inválido: informe name, version e idSistema em JSON.");
    if (!TServiceRoutes::IsPlainProgramName(*name))
        throw std::invalid_argument(
            "Nome do programa inválido: use apenas letras, números, "
            "\"_\", \"-\" e \".\".");
    if (!TServiceRoutes::IsSystemId(*id))
        throw std::invalid_argument("Código do sistema inválido: use apenas dígitos.");
    return {*name, *version, *id};
}

// Brings the local installer up to date from the agent's repository; the route does not wait.
void RefreshInstallerInBackground(const std::string& AAgentPath, const std::string& ALocalPath) {
    TVars::AddThreadMonitor(std::thread([AAgentPath, ALocalPath] {
        try {
            TKvServer::UpdateFile(AAgentPath, ALocalPath, true, TTypeFile::tfNone, true);
        } catch (const std::exception& e) {
            TLibFunctions::PrintLogs(Tlogs{"[TServiceRoutes.checkVersion]", e.what()}, true);
        }
    })).detach();
}

// The exercise of the protocol machinery: the row's response advances every pause until the
// stop flag is set. Works from the snapshot only: the request is answered and gone.
void RunProtocolTest(const TRequestContent& ASnapshot, const std::string& AProtocolId) {
    try {
        auto connection = TLibFunctionsDatabase::newConnection(ASnapshot);
        auto protocol = TProtocolRequestController::GetProtocol(AProtocolId, connection.get());
        if (!protocol)
            throw std::runtime_error("Protocolo de teste não encontrado: " + AProtocolId);
        const auto pause = std::chrono::milliseconds(ProtocolTestPauseMs());
        int count = 0;
        while (!gStopProtocolTest.load() && !TBackgroundRuns::Ending()) {
            ++count;
            protocol->Fresponse_content = "total teste" + std::to_string(count);
            TProtocolRequestController::UpdateProtocol(ASnapshot, *protocol, connection.get(),
                                                       TtypeProcesso::tpInfo,
                                                       TtypeMessage::tmPrivate, false);
            std::this_thread::sleep_for(pause);
        }
    } catch (const std::exception& e) {
        // The protocol keeps its last state; the reason is only in the log.
        TLibFunctions::PrintLogs(Tlogs{"[TServiceRoutes.testProtocol]", e.what()}, true);
    }
}

}  // namespace ServiceRoutesDetail

void TServiceRoutes::Registry() {
    TRegisterResource::AddRoutes({
        {TRouteMethod::Get, "/checkStatus", checkStatus},
        {TRouteMethod::Post, "/notifyUpdate", notifyUpdate, {TRequestAdmission::LocalCallersOnly}},
        {TRouteMethod::Post, "api/v1/torvane/checkVersion", checkVersion},
        {TRouteMethod::Get, "/testProtocol", testProtocol},
        {TRouteMethod::Get, "/endTestProtocol", endTestProtocol},
    });
}

bool TServiceRoutes::IsPlainProgramName(const std::string& AName) {
    if (AName.empty() || AName.size() > ServiceRoutesDetail::kMaxProgramNameLength ||
        AName == "." || AName == "..")
        return false;
    for (const char c : AName) {
        const bool plain = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') ||
                           (c >= '0' && c <= '9') || c == '_' || c == '-' || c == '.';
        if (!plain)
            return false;
    }
    return true;
}

bool TServiceRoutes::IsSystemId(const std::string& AId) {
    if (AId.empty() || AId.size() > ServiceRoutesDetail::kMaxSystemIdLength)
        return false;
    for (const char c : AId) {
        if (c < '0' || c > '9')
            return false;
    }
    return true;
}

bool TServiceRoutes::IsOlderVersion(const std::string& AVersion, const std::string& AOther) {
    const std::vector<long long> version = ServiceRoutesDetail::VersionParts(AVersion);
    const std::vector<long long> other = ServiceRoutesDetail::VersionParts(AOther);
    for (size_t i = 0; i < std::max(version.size(), other.size()); ++i) {
        const long long mine = i < version.size() ? version[i] : 0;
        const long long theirs = i < other.size() ? other[i] : 0;
        if (mine != theirs)
            return mine < theirs;
    }
    return false;
}

void TServiceRoutes::checkStatus(THorseRequest& Req, THorseResponse& Res) {
    const auto& settings = Settings();
    const TStatusInfo info(settings.SystemName, ServerVersion(), settings.Ambiente,
                           settings.ScriptVersion.load(), settings.DatabaseRelease.load(),
                           TLocalStorage::LogServerAnswers(),
                           settings.InstallationEntityCode.load());
    Res.Status(200).Send(TReturnDefault::getReturn(Req, true, &info, ""));
}

void TServiceRoutes::notifyUpdate(THorseRequest& Req, THorseResponse& Res) {
    std::string updateTime;
    if (Req.JsonBody && Req.JsonBody->is_object())
        updateTime = ServiceRoutesDetail::MemberText(*Req.JsonBody, "updateTime").value_or("");
    if (const std::optional<TDateTime> time = TryStrToTime(updateTime)) {
        const long long seconds = std::llround(time->TimeOnly().Value * 86400000.0) / 1000;
        TReturnDefault::SetUpdateTime(static_cast<int>(seconds / 3600),
                                      static_cast<int>(seconds / 60 % 60),
                                      static_cast<int>(seconds % 60));
    }
    Res.Status(200).Send(TReturnDefault::getReturn(true, updateTime, ""));
}

void TServiceRoutes::checkVersion(THorseRequest& Req, THorseResponse& Res) {
    using namespace ServiceRoutesDetail;
    TVersionQuery query;
    try {
        query = ReadVersionQuery(Req);
    } catch (const std::exception& e) {
        TLibFunctions::PrintLogs(Tlogs{"[TServiceRoutes.checkVersion]", e.what()},
                                 Settings().ShowLogs);
        TResourceHandler::AnswerFailure(Res, "", "Não foi possível verificar a versão", e);
        return;
    }
    const std::string installer = "Install" + query.Name + ".exe";
    const std::string agentPath = "S" + query.IdSistema + "\\" + installer;
    const std::string localPath =
        TProgramFolder::File("Files/S" + query.IdSistema + "/" + installer).string();
    RefreshInstallerInBackground(agentPath, localPath);

    bool hasUpdate = false;
    std::error_code ec;
    if (std::filesystem::is_regular_file(localPath, ec))
        hasUpdate =
            IsOlderVersion(query.Version, TLibFunctions::GetExeVersion(localPath));
    Res.SetHeader("Content-Type", "application/json; charset=UTF-8");
    Res.Status(200).Send(hasUpdate ? kHasUpdate : kNoUpdate);
}

void TServiceRoutes::testProtocol(THorseRequest& Req, THorseResponse& Res) {
    using namespace ServiceRoutesDetail;
    // Each start holds a thread and a connection until a stop: not for every user.
    if (!TEntityAccess::RequireAdministrator(Req, Res, "iniciar o protocolo de teste."))
        return;
    gStopProtocolTest.store(false);
    auto snapshot = std::make_shared<TRequestContent>(&Req);
    snapshot->RequestReference = nullptr;  // the task outlives the request
    try {
        auto connection = TLibFunctionsDatabase::newConnection(Req);
        auto protocol = TProtocolRequestController::initializeProtocol(Req, connection.get());
        const std::string id = protocol->Fid;
        TBackgroundRuns::Start([snapshot, id] { RunProtocolTest(*snapshot, id); });
        Res.Status(200).Send(TReturnDefault::getReturn(Req, true, protocol.get(), ""));
    } catch (const std::exception& e) {
        TLibFunctions::PrintLogs(Tlogs{"[TServiceRoutes.testProtocol]", e.what()}, true);
        TResourceHandler::AnswerFailure(Res, "", "Não foi possível iniciar o protocolo de teste", e);
    }
}

void TServiceRoutes::endTestProtocol(THorseRequest& Req, THorseResponse& Res) {
    if (!TEntityAccess::RequireAdministrator(Req, Res, "interromper o protocolo de teste."))
        return;
    ServiceRoutesDetail::gStopProtocolTest.store(true);
    Res.Status(200).Send(TReturnDefault::getReturn(true, "Teste Interrompido", ""));
}
