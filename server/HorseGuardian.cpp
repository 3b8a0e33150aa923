#include "server/HorseGuardian.hpp"

#include <chrono>
#include <cmath>
#include <condition_variable>
#include <cstdlib>
#include <filesystem>
#include <mutex>
#include <optional>
#include <stdexcept>
#include <string>
#include <system_error>
#include <thread>

#include "framework/Json.hpp"
#include "framework/Logs.hpp"
#include "framework/ProgramFiles.hpp"
#include "framework/ProgramFolder.hpp"
#include "framework/ServiceControl.hpp"
#include "framework/SystemConfig.hpp"
#include "server/UpdaterSignature.hpp"
#include "server/core/EntityAccessMiddleware.hpp"
#include "server/core/KvServer.hpp"
#include "server/core/RegisterResource.hpp"
#include "server/core/Vars.hpp"

namespace HorseGuardianDetail {

namespace fs = std::filesystem;
using TClock = std::chrono::steady_clock;

const int ShortIntervalMs = 5000;
const int LongIntervalMs = 500000;
const int StartWaitMs = 2000;
const int StopWaitMs = 5000;
const int ServiceRunning = 4;
// Where the repository keeps the updater and its detached signature.
const char* const RepositoryFolder = "PADRAO\\Vuvivova\\";
const char* const SignatureSuffix = ".sig";

// The scheduler's state, under Lock. "Armed" is the timer enabled, "Due" its next firing.
struct TState {
    std::mutex Lock;
    std::condition_variable Wake;
    std::thread Scheduler;
    bool Armed = false;
    bool Stopped = true;
    bool ShortInterval = true;
    bool Ending = false;
    TClock::time_point Due;
    // One check at a time, also when onGuardian is called from outside the scheduler.
    std::mutex CheckLock;
};

// Never destroyed: a scheduler still running when the process exits must not end it through
// the destructor of a joinable thread.
TState& State() {
    static TState* state = new TState;
    return *state;
}

// TORVANE_TEST_GUARDIAN_SCALE (tests only); 1 when unset or not a positive number.
double TimeScale() {
    const char* text = std::getenv("TORVANE_TEST_GUARDIAN_SCALE");
    if (!text || !*text)
        return 1.0;
    char* end = nullptr;
    const double factor = std::strtod(text, &end);
    if (end == text || *end != '\0' || !std::isfinite(factor) || factor <= 0)
        return 1.0;
    return factor;
}

int Scaled(int AMilliseconds) {
    return static_cast<int>(std::lround(AMilliseconds * TimeScale()));
}

void Log(const Tlogs& ALogs) {
    TLibFunctions::PrintLogs(ALogs, true);
}

void SchedulerLoop();

// doStartGuardian's work. Caller holds Lock.
void ArmLocked(TState& AState) {
    if (AState.Ending)
        return;
    const int interval = AState.ShortInterval ? ShortIntervalMs : LongIntervalMs;
    AState.Due = TClock::now() + std::chrono::milliseconds(Scaled(interval));
    AState.Armed = true;
    AState.Stopped = false;
    if (!AState.Scheduler.joinable())
        AState.Scheduler = TVars::AddThreadMonitor(std::thread(SchedulerLoop));
    AState.Wake.notify_all();
}

void SchedulerLoop() {
    TState& state = State();
    std::unique_lock lock(state.Lock);
    while (!state.Ending) {
        if (!state.Armed) {
            state.Wake.wait(lock);
            continue;
        }
        if (TClock::now() < state.Due) {
            state.Wake.wait_until(lock, state.Due);
            continue;
        }
        lock.unlock();
        THorseGuardian::onGuardian();
        lock.lock();
    }
}

// Sets the program's usual modes on the new executable: those of the copy it replaces, or
// rwxr-xr-x for a first copy (the download is written as a plain file).
void TakeModes(const fs::path& ANew, const fs::path& AExe) {
    std::error_code ec;
    fs::perms modes = fs::perms::owner_all | fs::perms::group_read | fs::perms::group_exec |
                      fs::perms::others_read | fs::perms::others_exec;
    if (fs::is_regular_file(AExe, ec))
        modes = fs::status(AExe, ec).permissions();
    fs::permissions(ANew, modes, ec);
}

// The ".new" copy put in the executable's place, the executable kept as ".old" meanwhile.
// Throws with the reason; the executable is back in place whenever the swap failed half way.
void SwapIn(const fs::path& AExe, const fs::path& ANew, const fs::path& AOld) {
    std::error_code ec;
    if (!fs::is_regular_file(ANew, ec))
        throw std::runtime_error("Cópia nova do atualizador não encontrada: " + ANew.string());
    TakeModes(ANew, AExe);
    const bool hadExe = fs::is_regular_file(AExe, ec);
    if (hadExe) {
        fs::rename(AExe, AOld, ec);
        if (ec)
            throw std::runtime_error("Não foi possível renomear " + AExe.string() + " para " +
                                     AOld.string() + ": " + ec.message());
    }
    fs::rename(ANew, AExe, ec);
    if (ec) {
        const std::string reason = ec.message();
        if (hadExe)
            fs::rename(AOld, AExe, ec);
        throw std::runtime_error("Não foi possível renomear " + ANew.string() + " para " +
                                 AExe.string() + ": " + reason);
    }
}

// Whether the staged copy carries the maker's signature; a refusal says why.
TUpdaterSignature::TResult SignatureOf(const std::string& AName, const fs::path& ANew,
                                       const fs::path& ASignature) {
    const fs::path key = TUpdaterSignature::PublicKeyFile(Settings().UpdaterPublicKey);
    if (key.empty())
        return {false, "nenhuma chave pública configurada (UpdaterPublicKey)."};
    if (!TKvServer::FetchFile(RepositoryFolder + AName + SignatureSuffix, ASignature.string(),
                              true))
        return {false, "assinatura " + AName + SignatureSuffix +
                           " não encontrada no repositório ou não baixada."};
    return TUpdaterSignature::Verify(ANew, ASignature, key);
}

void Discard(const fs::path& ANew, const fs::path& ASignature) {
    std::error_code ec;
    fs::remove(ANew, ec);
    fs::remove(ASignature, ec);
}

// Step 2 of the check: a newer updater from the repository, swapped in once its signature
// verifies.
void RefreshUpdater(const std::string& AService) {
    const std::string name = Settings().UpdaterExecutable;
    if (name.empty())
        return;
    const fs::path exe = TProgramFolder::File(name);
    const fs::path newFile = exe.string() + ".new";
    const fs::path oldFile = exe.string() + ".old";
    const fs::path signature = exe.string() + SignatureSuffix;
    if (!TKvServer::StageNewerFile(RepositoryFolder + name, exe.string(), true))
        return;
    try {
        const TUpdaterSignature::TResult verified = SignatureOf(name, newFile, signature);
        if (!verified.Valid) {
            Discard(newFile, signature);
            Log({"[THorseGuardian.onGuardian]",
                 "Atualizador " + name + " baixado não instalado: " + verified.Reason});
            return;
        }
        {
            // The next check follows the swap closely, to see the new updater running.
            TState& state = State();
            std::lock_guard lock(state.Lock);
            state.ShortInterval = true;
        }
        TLibFunctions::stopWinService(AService, Scaled(StopWaitMs));
        TLibFunctions::RemoveOldExe(name);
        SwapIn(exe, newFile, oldFile);
        TLibFunctions::StartWinService(AService, Scaled(StartWaitMs));
        std::error_code ec;
        fs::remove(oldFile, ec);
        fs::remove(signature, ec);
        TLibFunctions::PrintLogs(
            Tlogs{"[THorseGuardian.onGuardian]", "Atualizador " + name + " substituído."},
            Settings().ShowLogs);
    } catch (const std::exception& e) {
        Discard(newFile, signature);
        Log({"THorseGuardian.onGuardian", e.what()});
    }
}

void RunCheck() {
    const std::string service = Settings().WatchedUpdateService;
    try {
        const int state = TLibFunctions::GetStatusWinService(service, "");
        if (state != ServiceRunning) {
            try {
                TLibFunctions::StartWinService(service, Scaled(StartWaitMs));
                Log({"[THorseGuardian.onGuardian:001]", "Service Started: " + service, "Status:",
                     state});
            } catch (const std::exception& e) {
                Log({"[THorseGuardian.onGuardian:002]", "Failed Start Service: " + service,
                     e.what()});
            }
        }
        RefreshUpdater(service);
    } catch (const std::exception& e) {
        Log({"[THorseGuardian.onGuardian:003]", "Failed Start Service: " + service, e.what()});
    }
}

TJson Answer(const char* AMessage) {
    TJson answer = TJson::object();
    answer["status"] = true;
    answer["message"] = AMessage;
    return answer;
}

// The watchdog keeps the installation's updater: among this server's users only an
// administrator switches it; a token of no user (the installation's own tools) still does.
bool MaySwitch(const THorseRequest& Req, THorseResponse& Res, const std::string& AAction) {
    const std::optional<TRequestUser> user = TEntityAccess::RequestUser(Req);
    if (!user || user->Administrator)
        return true;
    TEntityAccess::AnswerRefusal(Res, "somente administradores podem " + AAction);
    return false;
}

}  // namespace HorseGuardianDetail

void THorseGuardian::Registry() {
    TRegisterResource::AddRoutes({
        {TRouteMethod::Get, "/stopGuardian", stopGuardian},
        {TRouteMethod::Get, "/startGuardian", startGuardian},
    });
}

void THorseGuardian::doStartGuardian() {
    using namespace HorseGuardianDetail;
    TState& state = State();
    std::lock_guard lock(state.Lock);
    ArmLocked(state);
}

void THorseGuardian::doStopGuardian() {
    using namespace HorseGuardianDetail;
    TState& state = State();
    std::lock_guard lock(state.Lock);
    state.ShortInterval = true;
    state.Stopped = true;
    state.Armed = false;
    state.Wake.notify_all();
}

void THorseGuardian::startGuardian(THorseRequest& Req, THorseResponse& Res) {
    using namespace HorseGuardianDetail;
    if (!MaySwitch(Req, Res, "iniciar o Guardian."))
        return;
    {
        TState& state = State();
        std::lock_guard lock(state.Lock);
        state.ShortInterval = true;
    }
    doStartGuardian();
    Res.Send(Answer("Guardian started."));
}

void THorseGuardian::stopGuardian(THorseRequest& Req, THorseResponse& Res) {
    using namespace HorseGuardianDetail;
    if (!MaySwitch(Req, Res, "parar o Guardian."))
        return;
    doStopGuardian();
    Res.Send(Answer("Guardian stoped."));
}

void THorseGuardian::onGuardian() {
    using namespace HorseGuardianDetail;
    TState& state = State();
    std::lock_guard check(state.CheckLock);
    {
        std::lock_guard lock(state.Lock);
        if (state.Ending)
            return;
        state.ShortInterval = false;
        state.Armed = false;
    }
    RunCheck();
    std::lock_guard lock(state.Lock);
    // A Guardian stopped while the check ran stays stopped.
    if (!state.Stopped)
        ArmLocked(state);
}

void THorseGuardian::finalize() {
    using namespace HorseGuardianDetail;
    TState& state = State();
    std::thread scheduler;
    {
        std::lock_guard lock(state.Lock);
        state.Ending = true;
        state.Armed = false;
        scheduler = std::move(state.Scheduler);
        state.Wake.notify_all();
    }
    if (scheduler.joinable() && scheduler.get_id() != std::this_thread::get_id())
        scheduler.join();
    else if (scheduler.joinable())
        scheduler.detach();
    std::lock_guard lock(state.Lock);
    state.Ending = false;
    state.Stopped = true;
    state.ShortInterval = true;
}
