#include "server/Server.hpp"
#include "framework/Ascii.hpp"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <condition_variable>
#include <cstdlib>
#include <mutex>
#include <csignal>
#include <functional>
#include <memory>
#include <thread>
#include <cerrno>
#include <cstring>
#include <optional>
#include <fcntl.h>
#include <malloc.h>
#include <sys/file.h>
#include <unistd.h>

#include "framework/BackgroundRuns.hpp"
#include "framework/ClientData.hpp"
#include "framework/EntryPoint.hpp"
#include "framework/FirebirdClient.hpp"
#include "framework/FirebirdEnvironment.hpp"
#include "framework/IndexStatistics.hpp"
#include "framework/IniFile.hpp"
#include "framework/DatabaseSlots.hpp"
#include "framework/DiskSpaceGuard.hpp"
#include "framework/JobChildren.hpp"
#include "framework/LibFunctionsDatabase.hpp"
#include "framework/LocalStorage.hpp"
#include "framework/Logs.hpp"
#include "framework/PoolManager.hpp"
#include "framework/Processes.hpp"
#include "framework/ProgramFolder.hpp"
#include "framework/ReturnDefault.hpp"
#include "framework/SchemaUpdater.hpp"
#include "framework/StrictNumber.hpp"
#include "framework/SystemConfig.hpp"
#include "server/AuditTrail.hpp"
#include "server/CheckParams.hpp"
#include "server/CompressionMiddleware.hpp"
#include "server/CorsMiddleware.hpp"
#include "server/DiskSpaceMiddleware.hpp"
#include "server/DatabaseSeed.hpp"
#include "server/EngineCheck.hpp"
#include "server/FrmMain.hpp"
#include "server/HorseGuardian.hpp"
#include "server/JsonBodyMiddleware.hpp"
#include "server/TooLongTextMiddleware.hpp"
#include "esfinge/EsfingeConfigController.hpp"
#include "server/KvServerCustomGet.hpp"
#include "server/OctetStreamMiddleware.hpp"
#include "server/PeriodicTask.hpp"
#include "server/RegisterRouters.hpp"
#include "server/RequestAdmission.hpp"
#include "server/RequestLogMiddleware.hpp"
#include "server/ServiceRoutes.hpp"
#include "server/ServiceShell.hpp"
#include "server/SwaggerMiddleware.hpp"
#include "server/core/AuthController.hpp"
#include "server/core/AuthorizationControllerClass.hpp"
#include "server/core/EntityAccessMiddleware.hpp"
#include "server/core/RowWalls.hpp"
#include "server/core/ExecuteDatabase.hpp"
#include "server/core/HorseAuth.hpp"
#include "server/core/JobState.hpp"
#include "server/core/KvServer.hpp"
#include "server/core/Vars.hpp"
#include "server/core/WebSocketMessage.hpp"
#include "server/http/Horse.hpp"
#include "server/http/HttpListener.hpp"

namespace fs = std::filesystem;

namespace {

std::unique_ptr<THttpListener> gListener;
std::function<void()> gAddedRoutes;

// "Vuvivova.ini" keeps its settings under the system name without "x64".
std::string IniSection() {
    std::string section = Settings().SystemName;
    for (auto pos = TAscii::Lower(section).find("x64"); pos != std::string::npos;
         pos = TAscii::Lower(section).find("x64"))
        section.erase(pos, 3);
    return section;
}

TIniFile ConfigFile() {
    return TIniFile(TProgramFolder::File("Vuvivova.ini"));
}

void Log(const std::string& text) {
    TLibFunctions::PrintLogs(text, true);
}

// One server serves a program folder: the first to start holds an exclusive lock (flock) on
// "servidor.lock" there for its whole life, and a second start on the same folder ends. The
// lock goes with the process, however it ends. Job children never take it: they work for the
// server that holds it.
class THomeLock {
public:
    // Empty when this process holds the folder's lock (it may already have); otherwise what
    // keeps it from taking it.
    static std::string Take() {
        const fs::path file = TProgramFolder::File("servidor.lock");
        std::lock_guard guard(Lock());
        if (Held().Descriptor >= 0 && Held().File == file)
            return {};
        const int descriptor = ::open(file.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
        if (descriptor < 0)
            return "não foi possível abrir " + file.string() + ": " + std::strerror(errno) + ".";
        if (::flock(descriptor, LOCK_EX | LOCK_NB) != 0) {
            const int why = errno;
            char owner[32] = {};
            const ssize_t read = ::pread(descriptor, owner, sizeof owner - 1, 0);
            ::close(descriptor);
            if (why != EWOULDBLOCK)
                return "não foi possível travar " + file.string() + ": " + std::strerror(why) + ".";
            std::string pid = read > 0 ? TAscii::Trim(std::string(owner, static_cast<size_t>(read))) : "";
            return "outro servidor" + (pid.empty() ? std::string() : " (processo " + pid + ")") +
                   " já atende a pasta " + TProgramFolder::Path().string() +
                   ". Pare-o antes de iniciar este, ou use outra pasta (TORVANE_HOME).";
        }
        if (Held().Descriptor >= 0)
            ::close(Held().Descriptor);  // another folder's: this process serves this one now
        const std::string pid = std::to_string(::getpid()) + "\n";
        if (::ftruncate(descriptor, 0) == 0) {
            const ssize_t written = ::pwrite(descriptor, pid.data(), pid.size(), 0);
            (void)written;
        }
        Held() = {descriptor, file};
        return {};
    }

private:
    struct THeld {
        int Descriptor = -1;
        fs::path File;
    };
    static THeld& Held() {
        static THeld held;
        return held;
    }
    static std::mutex& Lock() {
        static std::mutex lock;
        return lock;
    }
};

// What keeps the settings file from being used, or empty. The file must be there (it holds the
// token-signing keys, which the server never invents: without them every login would fail) and
// be an INI file with the program's section, a port the system can open and no token-signing
// key left empty.
std::string SettingsRefusal(const std::string& ASection) {
    const fs::path file = TProgramFolder::File("Vuvivova.ini");
    const TIniFile ini(file);
    const std::string where = file.string();
    if (!ini.Exists())
        return where + ": o arquivo não existe, e sem ele o servidor não tem as chaves de "
                       "assinatura de tokens (nenhum login seria aceito). Execute tools/setup.sh, "
                       "que escreve o arquivo com as chaves AccessTokenKey e RefreshTokenKey.";
    if (ini.ErrorLine() > 0)
        return where + ": a linha " + std::to_string(ini.ErrorLine()) +
               " não é uma linha de configuração ([seção] ou chave=valor).";
    if (!ini.HasSection(ASection))
        return where + " não tem a seção [" + ASection + "].";
    const std::string port = TAscii::Trim(ini.ReadString(ASection, "port", ""));
    if (!port.empty()) {
        const std::optional<int64_t> number = TStrictNumber::ToInt64(port);
        if (!number || *number > 65535)
            return where + ": port=" + port + " não é uma porta válida (de 1 a 65535).";
    }
    const std::string absent = "\x01";
    for (const char* key : {"AccessTokenKey", "RefreshTokenKey"}) {
        const std::string value = ini.ReadString(ASection, key, absent);
        if (value != absent && TAscii::Trim(value).empty())
            return where + ": a chave " + key +
                   " está vazia. Remova a linha e execute tools/setup.sh para gerá-la.";
    }
    return {};
}

// What a start that waits too long on its database tells the operator.
std::string StalledStartText(int ASeconds) {
    const TConnectionParams params = TLibFunctionsDatabase::LoadFileIni("");
    std::string text = "A inicialização foi interrompida: o banco de dados " + params.Database +
                       " não respondeu em " + std::to_string(ASeconds) + " s.";
    if (params.Protocol != TProtocolConnection::pcLocal)
        return text + " Verifique o servidor Firebird " + params.Host + ":" +
               std::to_string(params.Port) + " e inicie o servidor novamente.";
    std::string holders;
    for (const TJobChildren::TProcess& holder : TJobChildren::HoldersOf(params.Database))
        holders += (holders.empty() ? "" : "; ") + std::to_string(holder.Pid) + " (" +
                   holder.CommandLine + ")";
    if (!holders.empty())
        return text + " Processos que mantêm o banco aberto: " + holders +
               ". Encerre-os e inicie o servidor novamente.";
    return text + " Nenhum outro processo mantém o banco aberto: com todos os processos do " +
           "sistema parados, remova os arquivos de bloqueio do Firebird em " +
           TFirebirdEnvironment::LockFolder().string() + " e inicie o servidor novamente.";
}

// The seconds a start may take to open its databases and listen ("StartLimitSeconds" of
// Vuvivova.ini, 120 by default).
int StartLimitSeconds() {
    return std::max(1, ConfigFile().ReadInteger(IniSection(), "StartLimitSeconds", 120));
}

// The seconds a request's handler has before the request is answered 503 and its connection
// closed ("RequestTimeLimitSeconds" of Vuvivova.ini, 300 by default; 0: no limit): a handler
// held inside the database engine (a full disk that keeps another process's pages locked) must
// not hold its client for ever.
std::chrono::seconds RequestTimeLimit() {
    return std::chrono::seconds(
        std::max(0, ConfigFile().ReadInteger(IniSection(), "RequestTimeLimitSeconds", 300)));
}

// How long a count of the document, journal and balance tables' rows is good for before the
// next one may compute their indexes' statistics again ("IndexStatisticsCheckMinutes" of
// Vuvivova.ini, 10 by default; 0 counts at every book generation, import and lot).
std::chrono::seconds IndexStatisticsCheck() {
    const int minutes = ConfigFile().ReadInteger(IniSection(), "IndexStatisticsCheckMinutes", 10);
    return std::chrono::minutes(std::max(0, minutes));
}

// How many requests do database work at once ("DatabaseSlots" of Vuvivova.ini; the machine's
// cores, at least 8, by default; 0 leaves them unbounded).
size_t DatabaseSlots() {
    const int slots = ConfigFile().ReadInteger(IniSection(), "DatabaseSlots",
                                               static_cast<int>(TDatabaseSlots::DefaultCount()));
    return static_cast<size_t>(std::max(0, slots));
}

// How long a pooled database attachment may stay idle before it is detached
// ("IdleAttachmentSeconds" of Vuvivova.ini, 30 by default; 0 keeps them all), and how many idle
// ones stay past it ("IdleAttachmentsKept", 2 by default: a quiet server's request at a time,
// which may hold two connections). On the embedded engine each attachment holds 12-15 MB.
std::chrono::seconds IdleAttachmentLimit() {
    return std::chrono::seconds(std::max(
        0, ConfigFile().ReadInteger(IniSection(), "IdleAttachmentSeconds",
                                    static_cast<int>(TConnectionPool::kIdleTimeout.count()))));
}
size_t IdleAttachmentsKept() {
    return static_cast<size_t>(
        std::max(0, ConfigFile().ReadInteger(IniSection(), "IdleAttachmentsKept",
                                             static_cast<int>(TConnectionPool::kKeptIdle))));
}
// How long the kept ones stay once nothing came back to the pool ("IdleAttachmentsKeptSeconds",
// 45 by default; 0 keeps them while the server is quiet).
std::chrono::seconds IdleAttachmentsKeptLimit() {
    return std::chrono::seconds(std::max(
        0, ConfigFile().ReadInteger(IniSection(), "IdleAttachmentsKeptSeconds",
                                    static_cast<int>(TConnectionPool::kKeptIdleLimit.count()))));
}

// Once the attachments a load left behind were detached, what malloc freed with them and kept
// (spread over its arenas: a thread's own arena keeps what it freed) goes back to the system, once
// per quiet spell: only when attachments were detached since the last time, none went at this
// look and no request is being served. Trimming walks and locks every arena, which requests at
// work would wait on: it never runs under a load, nor after every closing.
void GiveBackFreedMemory(size_t ADetached) {
    static size_t trimmedAt = 0;
    static size_t seenAt = 0;
    const bool settled = ADetached == seenAt;
    seenAt = ADetached;
    if (ADetached == trimmedAt || !settled || TDatabaseSlots::RequestsInFlight() > 0)
        return;
    trimmedAt = ADetached;
    ::malloc_trim(0);
}

// Detaches the idle attachments past their limit while no request comes to do it: a burst's
// attachments go some seconds after it ends, not at the next request.
TPeriodicTask& IdleAttachmentClosing() {
    static TPeriodicTask task;
    return task;
}
void StartIdleAttachmentClosing() {
    TConnectionPool& pool = TPoolManager::getPoolManager();
    pool.Configure(IdleAttachmentLimit(), IdleAttachmentsKept(), IdleAttachmentsKeptLimit());
    const std::chrono::seconds limit = pool.IdleLimit();
    if (limit.count() <= 0)
        return;
    // Checked at a quarter of the limit (1 to 5 s): an attachment goes at most that late.
    const auto every = std::clamp<std::chrono::milliseconds>(limit / 4, std::chrono::seconds(1),
                                                             std::chrono::seconds(5));
    IdleAttachmentClosing().Start(every, [] {
        try {
            TConnectionPool& pool = TPoolManager::getPoolManager();
            // A request at work (a long report) holds its attachment: the server is not quiet.
            pool.CloseIdle(TDatabaseSlots::RequestsInFlight() == 0);
            GiveBackFreedMemory(pool.Detached());
        } catch (const std::exception& e) {
            TLibFunctions::PrintLogs(Tlogs{"[Tserver.IdleAttachmentClosing]", e.what()}, true);
        }
        return true;
    });
}

// The free space the server keeps on the disks it writes to ("MinFreeDiskMB" of Vuvivova.ini,
// 32 by default; 0: no reserve): more than a month's book generation or a burst of saves and
// prints grows the database by, so that the engine never meets a full disk.
uint64_t MinFreeDiskBytes() {
    const int megabytes = ConfigFile().ReadInteger(IniSection(), "MinFreeDiskMB", 32);
    return static_cast<uint64_t>(std::max(0, megabytes)) * 1024 * 1024;
}

// How long the check of an embedded database after a job child's end by a signal may take
// ("EngineCheckSeconds" of Vuvivova.ini, 60 by default; 0: no check). An attachment and a read
// take well under a second, and the engine frees a dead process's locks within its scan.
std::chrono::seconds EngineCheckLimit() {
    return std::chrono::seconds(
        std::max(0, ConfigFile().ReadInteger(IniSection(), "EngineCheckSeconds", 60)));
}

// The folders whose disks the reserve watches: the program folder (the log databases, the job
// queue, the prints' files, the audit store) and an embedded database's own folder.
std::vector<std::filesystem::path> DiskSpaceFolders() {
    std::vector<std::filesystem::path> folders{TProgramFolder::Path()};
    const TConnectionParams params = TLibFunctionsDatabase::LoadFileIni("");
    if (params.Protocol == TProtocolConnection::pcLocal && !params.Database.empty())
        folders.push_back(std::filesystem::path(params.Database).parent_path());
    return folders;
}

// How often the client information is read again while no state is loaded
// ("ClientInformationRefreshSeconds" of Vuvivova.ini, 5 by default).
std::chrono::milliseconds ClientInformationRefresh() {
    return std::chrono::seconds(
        std::max(1, ConfigFile().ReadInteger(IniSection(), "ClientInformationRefreshSeconds", 5)));
}

// Runs AOnExpiry (which ends the process) when the scope it guards has not ended within
// ALimit of its start or of its last Renew: a start or a stop that hangs (in the database
// engine, or a thread that never lets go) must not leave a process that a service manager can
// only kill, while a start whose database goes on answering (a schema taken statement by
// statement on a slow machine) is not cut short.
class TDeadline {
public:
    TDeadline(std::chrono::seconds ALimit, std::function<void()> AOnExpiry)
        : FLimit(ALimit),
          FUntil(std::chrono::steady_clock::now() + ALimit),
          FThread([this, onExpiry = std::move(AOnExpiry)] {
              std::unique_lock lock(FLock);
              while (!FEnded) {
                  const auto until = FUntil;
                  if (!FWake.wait_until(lock, until,
                                        [this, until] { return FEnded || FUntil != until; })) {
                      onExpiry();
                      return;
                  }
              }
          }) {}
    ~TDeadline() {
        {
            std::lock_guard lock(FLock);
            FEnded = true;
        }
        FWake.notify_all();
        FThread.join();
    }
    // The limit counts again from now.
    void Renew() {
        {
            std::lock_guard lock(FLock);
            FUntil = std::chrono::steady_clock::now() + FLimit;
        }
        FWake.notify_all();
    }

private:
    std::mutex FLock;
    std::condition_variable FWake;
    bool FEnded = false;
    const std::chrono::seconds FLimit;
    std::chrono::steady_clock::time_point FUntil;
    std::thread FThread;
};

// For its lifetime, each step of a database's preparation (TSchemaUpdater::SetProgress) renews
// the deadline; it ends before the deadline it renews.
class TRenewedByPreparation {
public:
    explicit TRenewedByPreparation(TDeadline& ADeadline) {
        TSchemaUpdater::SetProgress([&ADeadline] { ADeadline.Renew(); });
    }
    ~TRenewedByPreparation() { TSchemaUpdater::SetProgress({}); }
    TRenewedByPreparation(const TRenewedByPreparation&) = delete;
    TRenewedByPreparation& operator=(const TRenewedByPreparation&) = delete;
};

// A start that has not listened within its limit says what holds its database and ends with
// code 1. The log store is a database too: the text goes to the error stream alone.
[[noreturn]] void EndStalledStart(int ASeconds) {
    const std::string text = "[Tserver.initialize:] " + StalledStartText(ASeconds) + "\n";
    std::fputs(text.c_str(), stderr);
    std::fflush(nullptr);
    _exit(1);
}

// The daily log databases are copies of "log/TORVANE.BKP", which comes from the repository. The
// copy is put in place whole (TLocalStorage::CopyWhole): a start killed in the middle of it
// leaves no half template under the name the next start would take as made.
void CopyLogTemplate() {
    const fs::path target = TProgramFolder::File("log/TORVANE.BKP");
    std::error_code ec;
    if (fs::exists(target, ec))
        return;
    try {
        std::string repository = TKvServer::pathRepositorio();
        if (!repository.empty() && repository.back() != '/')
            repository += '/';
        const fs::path source = repository + "PADRAO/Vuvivova/TORVANE.LOG";
        if (!fs::is_regular_file(source, ec))
            return;
        fs::create_directories(target.parent_path(), ec);
        TLocalStorage::CopyWhole(source.string(), target.string());
        std::this_thread::sleep_for(std::chrono::milliseconds(1000));
    } catch (...) {
        // A missing template is noticed when the first log database is made.
    }
}

bool HasExtension(const fs::path& path, const char* extension) {
    return TAscii::Lower(path.extension().string()) == extension;
}

void DeleteOlderThan(const fs::path& folder, const char* extension, std::chrono::hours age,
                     fs::file_time_type now) {
    std::error_code ec;
    fs::recursive_directory_iterator it(folder, fs::directory_options::skip_permission_denied, ec),
        end;
    for (; !ec && it != end; it.increment(ec)) {
        std::error_code fileError;
        if (!it->is_regular_file(fileError) || !HasExtension(it->path(), extension))
            continue;
        const auto changed = it->last_write_time(fileError);
        if (!fileError && now - changed >= age)
            fs::remove(it->path(), fileError);
    }
}

// SIGTERM and SIGINT are taken by the main thread alone, through sigwait; every thread
// started after this inherits the blocked mask.
sigset_t BlockStopSignals() {
    sigset_t signals;
    sigemptyset(&signals);
    sigaddset(&signals, SIGTERM);
    sigaddset(&signals, SIGINT);
    pthread_sigmask(SIG_BLOCK, &signals, nullptr);
    return signals;
}

void WaitForStopSignal(const sigset_t& signals) {
    int received = 0;
    sigwait(&signals, &received);
    // A wait interrupted by a stop and continue of the process (or a debugger) is resumed
    // inside sigwait and leaves errno at EINTR, which the database engine would take for an
    // interrupted call of its own while the stop detaches (see FbClearStaleErrno).
    FbClearStaleErrno();
}

// How long a stop may take, from the signal to the end of the process, and how long of it the
// database engine may wait for statements that still run when it shuts down.
constexpr std::chrono::seconds kStopLimit{10};
constexpr std::chrono::seconds kEngineStopLimit{3};
// How long of it the threads routes started (TBackgroundRuns) get to end.
constexpr std::chrono::seconds kRunsStopLimit{2};

// The end of a stop that has not ended within kStopLimit: the process ends with its code.
// Writes to the console only: the log database, and the lock of its lines, may be what hangs.
[[noreturn]] void EndStalledStop(int ACode) {
    TLibFunctions::printMemo("[Tserver.Stop] O servidor não encerrou em " +
                                 std::to_string(kStopLimit.count()) +
                                 " s; o processo termina assim mesmo (código " +
                                 std::to_string(ACode) + ").",
                             "");
    std::fflush(nullptr);
    std::_Exit(ACode);
}

// How long the job children get, from the stop's SIGTERM, to end their protocols themselves.
constexpr std::chrono::seconds kChildrenStopGrace{3};

// The job children of this server do not outlive it: each gets SIGTERM (it ends its protocol
// and leaves the engine), and those still running after kChildrenStopGrace are killed with
// their groups; their protocols are left to the next start (log/protocolos-sem-fim.txt).
void EndJobChildren() {
    for (const TLibFunctions::TStartedChild& child :
         TLibFunctions::EndStartedChildren(kChildrenStopGrace)) {
        TLibFunctions::printMemo("[Tserver.Stop] Processo de trabalho encerrado com o servidor: " +
                                     std::to_string(child.Pid),
                                 "");
        if (child.Words.size() > TJobState::kProtocol)
            TJobChildren::RecordUnended(child.Words[TJobState::kProtocol]);
    }
}

// The last step of every way out of the application: the threads routes started end (they
// are waited for, bounded), the log's writer thread ends (its store detached) and is joined,
// then the database client is shut down on purpose. Nothing of ours may be left for the
// client's own end at exit, which shuts the engine down under a thread still inside it (the
// process then crashes or never ends). A writer held inside a store that did not answer, or a
// run still alive, is still in the client after the shutdown: the process then ends at once,
// running no exit handler.
int EndLogAndEngine(int ACode) {
    TBackgroundRuns::End(kRunsStopLimit);
    const bool writerJoined = TLibFunctions::EndLogs();
    TFirebirdClient::ShutdownAll(kEngineStopLimit);
    if (!writerJoined || !TBackgroundRuns::End(std::chrono::milliseconds(0))) {
        std::fflush(nullptr);
        _exit(ACode);
    }
    return ACode;
}

// The end of the process: the server stops (every thread that works on the database ends,
// then every attachment is detached), the log ends and the database engine is shut down, all
// within kStopLimit. A stop the engine check asked for ends with its code.
int EndProcess(int ACode, bool AStopServer) {
    ACode = std::max(ACode, TEngineCheck::ExitCode());
    const TDeadline deadline(kStopLimit, [ACode] { EndStalledStop(ACode); });
    EndJobChildren();
    if (AStopServer)
        Tserver::Stop();
    THorseGuardian::finalize();
    return EndLogAndEngine(ACode);
}

// The envelope of a path without a route names what was asked for.
void AnswerNoRoute(THorseRequest& Req, THorseResponse& Res, bool methodExists) {
    const std::string text =
        methodExists ? "Método não permitido para a rota: " : "Rota não encontrada: ";
    Res.Status(methodExists ? 405 : 404)
        .Send(TReturnDefault::getReturn(Req, false, std::nullopt,
                                        text + Req.Method + " " + Req.PathInfo));
}

// The end of a start that cannot serve: the service manager sees the failure.
int EndUnserved() {
    Log("[Tserver.runApplication] O servidor não pôde ser iniciado e será encerrado (código 1).");
    return EndProcess(1, true);
}

int RunServer(TRunMode mode, const sigset_t& signals) {
    Settings().RunMode = mode;
    if (!Tserver::initialize())
        return EndUnserved();
    // In a terminal the desktop program shows its status screen, which starts the server (and
    // shows why it could not); without one it listens at once.
    if (mode == TRunMode::Desktop && TfrmMain::CanRun()) {
        const int code = TfrmMain::Run();
        return EndProcess(code, Tserver::ServeIsRun());
    }
    if (mode == TRunMode::Desktop && !Tserver::StartSever(Settings().Port))
        return EndUnserved();
    WaitForStopSignal(signals);
    return EndProcess(0, true);
}

int RunServiceAction(TServiceShell::TAction action) {
    std::string error;
    bool done = false;
    switch (action) {
        case TServiceShell::TAction::Install:
            done = TServiceShell::Install(error);
            if (done)
                Log("Serviço " + Settings().ServiceName + " instalado em " +
                    TServiceShell::UnitFile().string());
            break;
        case TServiceShell::TAction::Uninstall:
            done = TServiceShell::Uninstall(error);
            if (done)
                Log("Serviço " + Settings().ServiceName + " removido.");
            break;
        case TServiceShell::TAction::Restart:
            done = TServiceShell::Restart(error);
            break;
        default:
            break;
    }
    if (!done)
        Log("[Tserver.runApplication:] " + error);
    return done ? 0 : 1;
}

// The role the arguments choose, run to its end; the exit code.
int RunApplication(const std::vector<std::string>& AArguments) {
    const sigset_t signals = BlockStopSignals();
    try {
        const std::string first = AArguments.empty() ? std::string() : AArguments[0];
        Settings().FirstArgument = TAscii::Trim(first);
        TRegisterRouters::BindEntryPoints();
        // The embedded engine reads its root from the environment: set it before any thread.
        TFirebirdEnvironment::Prepare(TProgramFolder::Path(), TFirebirdClient::ResolveLibrary(""));
        CopyLogTemplate();
        Tserver::ClearLog();
        const std::string gate = TAscii::Lower(first);
        if (gate != "-runservice" && gate != "/install") {
            Settings().RunMode = TRunMode::Job;
            TCheckParams::Start(AArguments);
        }
        // Every call one library makes into a later one must be bound: a server missing one
        // would skip a step of a save or fail a route, so it does not start at all.
        if (const std::string refusal = TEntryPoints::Refusal(); !refusal.empty()) {
            Log("[Tserver.runApplication:] " + refusal);
            return 1;
        }
        Tserver::setConfigSystem();
        const auto action = TServiceShell::ParseSwitches(AArguments);
        if (action == TServiceShell::TAction::RunService)
            return RunServer(TRunMode::Service, signals);
        if (action != TServiceShell::TAction::None)
            return RunServiceAction(action);
        return RunServer(TRunMode::Desktop, signals);
    } catch (const std::exception& e) {
        Log(std::string("[Tserver.runApplication:] ") + e.what());
        return 1;
    }
}

}  // namespace

// Every way out ends here, whichever program calls it: a start refused before it served (an
// unbound call, an exception), a service action and the server's own end alike. A job child
// never returns: it ends in TCheckParams.
int Tserver::runApplication(const std::vector<std::string>& AArguments) {
    return EndLogAndEngine(RunApplication(AArguments));
}

void Tserver::ClearLog() {
    const fs::path base = TProgramFolder::Path();
    const auto now = fs::file_time_type::clock::now();
    std::thread([base, now] { ClearOldFiles(base, now); }).detach();
}

void Tserver::ClearOldFiles(const fs::path& ABase, fs::file_time_type ANow) {
    DeleteOlderThan(ABase, ".log", std::chrono::hours(24 * 10), ANow);
    DeleteOlderThan(ABase / "Files", ".pdf", std::chrono::hours(24 * 30), ANow);
    // Uploads a stopped process left half-received (a running one keeps writing its own).
    DeleteOlderThan(ABase / "Files/.upload", "", std::chrono::hours(1), ANow);
}

void Tserver::setConfigSystem() {
    TRegisterRouters::setConfigSystem();
    TIndexStatistics::SetCheckInterval(IndexStatisticsCheck());
    Settings().ServiceName = Settings().SystemName + "_" + std::to_string(Settings().Port);
}

bool Tserver::initialize() {
    try {
        FormatSettings();
        // Before anything of the folder is touched: the children another server of it runs
        // are that server's, alive, and its databases are in use.
        if (const std::string refusal = THomeLock::Take(); !refusal.empty()) {
            Log("[Tserver.initialize:] O servidor não será iniciado: " + refusal);
            return false;
        }
        // The job children an earlier server of this folder left behind (it was killed, or
        // died) may still hold its databases, the log store among them, and one stuck inside
        // the engine stalls every process that opens them: they end before anything is opened.
        const auto orphans = TJobChildren::EndOrphans(std::chrono::seconds(5));
        // Then the engine's shared memory that no process uses any more goes, before this
        // process's first attachment (the log's): a process killed inside the engine may have
        // left a mutex of it taken, which would stall the start for ever.
        const int cleared = TFirebirdEnvironment::RemoveUnusedSharedMemory();
        const int limit = StartLimitSeconds();
        TDeadline deadline(std::chrono::seconds(limit), [limit] { EndStalledStart(limit); });
        const TRenewedByPreparation renewal(deadline);
        Log("[Tserver.initialize:] start");
        if (cleared > 0)
            Log("[Tserver.initialize:] Memória compartilhada do Firebird sem uso removida de " +
                TFirebirdEnvironment::LockFolder().string() + ": " + std::to_string(cleared) +
                (cleared == 1 ? " arquivo." : " arquivos."));
        for (const TJobChildren::TProcess& orphan : orphans) {
            Log("[Tserver.initialize:] Processo deixado por um servidor anterior encerrado: " +
                std::to_string(orphan.Pid) + " (" + orphan.CommandLine + ")");
            // Its protocol ends below once the database answers, unless it ended it itself.
            if (orphan.Words.size() > TJobState::kProtocol)
                TJobChildren::RecordUnended(orphan.Words[TJobState::kProtocol]);
        }
        setConfigSystem();
        if (const std::string refusal = SettingsRefusal(IniSection()); !refusal.empty()) {
            Log("[Tserver.initialize:] Configuração inválida em " + refusal +
                " Corrija o arquivo e inicie o servidor novamente.");
            return false;
        }
        initializeVars();
        TKvServer::pathDatabase(false);
        InstallUserCreation();
        if (!PrepareEmbeddedDatabase())
            return false;
        TCheckParams::EndUnended();
        // A database whose indexes were made empty (or restored without their figures) gets
        // them before the first request plans a statement on it.
        TIndexStatistics::AtStartUp();
        TDatabaseSlots::Configure(DatabaseSlots());
        StartIdleAttachmentClosing();
        TDiskSpaceGuard::Configure(DiskSpaceFolders(), MinFreeDiskBytes());
        TEngineCheck::Arm(EngineCheckLimit());
        InstallPipeline();
        if (Settings().RunMode != TRunMode::Desktop)
            return StartSever(Settings().Port);
        return true;
    } catch (const std::exception& e) {
        Log(std::string("[Tserver.initialize:Exception] ") + e.what());
        return false;
    }
}

void Tserver::InstallUserCreation() {
    TUserCreation::THooks hooks;
    // The administrator of the database the request's connection goes to: the server's own
    // administrator connection, never pooled.
    hooks.AdminParams = [](const TConnectionParams&) -> std::optional<TConnectionParams> {
        TConnectionParams administrator = TLibFunctionsDatabase::LoadFileIni("");
        administrator.usePool = false;
        return administrator;
    };
    // A created database user is recorded in CON_SYS_USERS (and a technician linked to the
    // entities).
    hooks.OnUserCreated = [](const TConnectionParams& P) {
        TAuthController::oncreateUser(TAuthController::UserParamsOf(P));
    };
    TUserCreation::SetHooks(hooks);
}

bool Tserver::PrepareEmbeddedDatabase() {
    try {
        TConnectionParams params = TLibFunctionsDatabase::LoadFileIni("");
        if (params.Protocol != TProtocolConnection::pcLocal)
            return true;
        TSchemaUpdater::CreateOrUpdate(params, TDatabaseSeed::SeedFreshDatabase);
        return true;
    } catch (const TSchemaUpdater::TDatabaseMissing& e) {
        Log(std::string("[Tserver.PrepareEmbeddedDatabase] ") + e.what());
    } catch (const std::exception& e) {
        Log(std::string("[Tserver.PrepareEmbeddedDatabase] Banco de dados não preparado: ") +
            e.what());
    }
    return false;
}

void Tserver::InstallPipeline() {
    THorse::Clear();
    THorse::SetNoRouteHandler(AnswerNoRoute);
    // Every write route that names a stored row meets its resource's wall first.
    THorse::SetRouteGuard(TRowWalls::GuardFor);
    THorse::Use(CorsMiddleware);
    THorse::Use(CompressionMiddleware);
    THorse::Use(JsonBodyMiddleware);
    THorse::Use(TooLongTextMiddleware);
    THorse::Use(RequestLogMiddleware);
    THorse::Use(OctetStreamMiddleware);
    THorse::Use(kvServerCustomGet);
    // The API documentation (answers only while useSwagger is on).
    THorse::Use(SwaggerMiddleware);
    THorseAuth::Registry();
    TServiceRoutes::Registry();
    TWebSocketMessage::Registry();
    THorse::Use(TServerHorseAuthorization::Authorization);
    THorse::Use(TEntityAccess::Middleware);
    // Writes stop while the disk is under the server's reserve (past the checks above, so an
    // unknown caller learns nothing of the disk).
    THorse::Use(DiskSpaceMiddleware);
    // Then the e-Sfinge configuration routes, the remote-execute route and the route list.
    TEsfingeConfigControllerClass::Registry();
    TExecuteDatabase::Registry();
    TRegisterRouters::Registry();
    // The watchdog's routes: registered here once, as every route is, before the server
    // listens (a desktop restart listens again on the same routes).
    THorseGuardian::Registry();
    if (gAddedRoutes)
        gAddedRoutes();
}

void Tserver::AddRoutes(std::function<void()> ARegistry) {
    gAddedRoutes = std::move(ARegistry);
}

void Tserver::initializeVars() {
    auto& settings = Settings();
    const TIniFile ini = ConfigFile();
    const std::string section = IniSection();
    const int port = ini.ReadInteger(section, "port", settings.Port);
    if (port > 0)
        settings.Port = port;
    settings.ShowLogs = ini.ReadBool(section, "ShowLogs", false);
    settings.UseSwagger = ini.ReadBool(section, "useSwagger", false);
    settings.UsePool = ini.ReadBool(section, "usePool", true);
    settings.AutoStartGuardian = ini.ReadBool(section, "AutoStartGuardian", true);
    settings.Ambiente = static_cast<uint8_t>(ini.ReadInteger(section, "Ambiente", 0));
    if (!TKvServer::IsMaquinaBrisden()) {
        settings.Ambiente = 0;
    } else {
        // On the maker's machines there is no dialog on Linux: the configured value holds.
        settings.CustomPath = ini.ReadString(section, "customPath", "");
    }
    settings.SetMakerSettings(ini.ReadString(section, "DailyPasswordLibrary", ""),
                              ini.ReadString(section, "AgentHashText", ""),
                              ini.ReadString(section, "AgentHashPositions", ""));
    settings.DatabaseKeyBase = ini.ReadString(section, "DatabaseKeyBase", "");
    settings.FactoryPassword = ini.ReadString(section, "FactoryPassword", "masterkey");
    settings.InstallationState = ini.ReadString(section, "EstadoInstalacao", "MS");
    // The log's writer thread reads the log store's two settings when it opens its store,
    // also while the settings are read again: they are written only when they change, so a
    // reading of an unchanged file never rewrites a text that thread may be reading.
    const auto setIfChanged = [](std::string& ASetting, std::string AValue) {
        if (ASetting != AValue)
            ASetting = std::move(AValue);
    };
    setIfChanged(settings.LogServer, ini.ReadString(section, "LogServer", ""));
    setIfChanged(settings.LogServerPassword,
                 ini.ReadString(section, "LogServerPassword",
                                "2c7e04a1d93b56f8e217c0a94d3f8b6e15a9c207"));
    settings.HubUrl = ini.ReadString(section, "HubUrl", "http://127.0.0.1:20096");
    settings.HubAccessValue =
        ini.ReadString(section, "HubAccessValue", "5b0e2c9a7d41f6385a9e0c7b2d14f6a8");
    settings.HubValidatorName = ini.ReadString(section, "HubValidatorName", "TORVANESOCKHUB");
    settings.GatewayUrl = ini.ReadString(section, "GatewayUrl", "");
    settings.AuditGatewayUrl = ini.ReadString(section, "AuditGatewayUrl", "");
    settings.AuditGatewayHomologationUrl =
        ini.ReadString(section, "AuditGatewayHomologationUrl", "");
    settings.UpdaterPublicKey = ini.ReadString(section, "UpdaterPublicKey", "");
    settings.RecoveryWebUrl = ini.ReadString(section, "RecoveryWebUrl", "");
    settings.RecoveryWebTestUrl = ini.ReadString(section, "RecoveryWebTestUrl", "");
    settings.MailServiceUrl = ini.ReadString(section, "MailServiceUrl", "");
    settings.MailServiceTokenText =
        ini.ReadString(section, "MailServiceTokenText", "VelmoraWebRecuperaSenha26|");
    settings.ReopeningCodePassword =
        ini.ReadString(section, "ReopeningCodePassword", TLibFunctions::kReopeningCodePassword);
    settings.ReconciliationEntityName = ini.ReadString(section, "ReconciliationEntityName", "");
    settings.ChequePrinterPort = ini.ReadInteger(section, "PortaImpressoraCheque", 20019);
    settings.ChequePrinterDevices = ini.ReadString(section, "DispositivosImpressoraCheque", "");
    settings.EsfingeUrlProducao = ini.ReadString(section, "EsfingeUrlProducao", "");
    settings.EsfingeUrlHomologacao = ini.ReadString(section, "EsfingeUrlHomologacao", "");
    settings.EsfingeCodigoAcesso = ini.ReadString(section, "EsfingeCodigoAcesso", "");
    settings.EsfingeSenha = ini.ReadString(section, "EsfingeSenha", "");
    settings.HeaderTimeoutSeconds =
        std::max(1, ini.ReadInteger(section, "HeaderTimeoutSeconds", settings.HeaderTimeoutSeconds));
    settings.MaxConnectionsPerClient =
        std::max(0, ini.ReadInteger(section, "MaxConnectionsPerClient", settings.MaxConnectionsPerClient));
    settings.MaxOpenBodyKB = std::max(1, ini.ReadInteger(section, "MaxOpenBodyKB", settings.MaxOpenBodyKB));
    settings.MaxBodyMB = std::max(1, ini.ReadInteger(section, "MaxBodyMB", settings.MaxBodyMB));
    settings.MaxUploadMB = std::max(1, ini.ReadInteger(section, "MaxUploadMB", settings.MaxUploadMB));
    settings.MaxJobsPerUser =
        std::max(1, ini.ReadInteger(section, "MaxJobsPerUser", settings.MaxJobsPerUser));
    for (const auto& [key, limit] :
         {std::pair{"PrintTimeLimitSeconds", &settings.PrintTimeLimitSeconds},
          std::pair{"BookGenerationTimeLimitSeconds", &settings.BookGenerationTimeLimitSeconds},
          std::pair{"EsfingeSendTimeLimitSeconds", &settings.EsfingeSendTimeLimitSeconds},
          std::pair{"JobTimeLimitSeconds", &settings.JobTimeLimitSeconds}})
        *limit = std::max(1, ini.ReadInteger(section, key, *limit));
    settings.NotifyAllowedHosts = ini.ReadString(section, "NotifyAllowedHosts", "");
    settings.AuditBodyExcerptKB =
        std::max(1, ini.ReadInteger(section, "AuditBodyExcerptKB", settings.AuditBodyExcerptKB));
    settings.AuditStoreMaxMB = std::max(1, ini.ReadInteger(section, "AuditStoreMaxMB", settings.AuditStoreMaxMB));
    settings.LoginFailureLimit =
        ini.ReadInteger(section, "LoginFailureLimit", settings.LoginFailureLimit);
    settings.LoginAddressFailureLimit =
        ini.ReadInteger(section, "LoginAddressFailureLimit", settings.LoginAddressFailureLimit);
    settings.LoginBlockMinutes =
        ini.ReadInteger(section, "LoginBlockMinutes", settings.LoginBlockMinutes);
    settings.TrustedProxies = ini.ReadString(section, "TrustedProxies", "");
    settings.AccessTokenKey = ini.ReadString(section, "AccessTokenKey", "");
    settings.RefreshTokenKey = ini.ReadString(section, "RefreshTokenKey", "");
    for (const char* key : {"AccessTokenKey", "RefreshTokenKey"}) {
        if (ini.ReadString(section, key, "").empty())
            Log(std::string("[Tserver.initializeVars] Chave de assinatura de tokens ausente em "
                            "Vuvivova.ini, seção ") +
                section + ": " + key + ". Execute tools/setup.sh para gerá-la.");
    }
    if (!settings.AccessTokenKey.empty() && settings.AccessTokenKey == settings.RefreshTokenKey)
        Log("[Tserver.initializeVars] AccessTokenKey e RefreshTokenKey de Vuvivova.ini são "
            "iguais: nenhum token será aceito até que sejam diferentes.");
}

void Tserver::SaveInitialParams() {
    const auto& settings = Settings();
    TIniFile ini = ConfigFile();
    const std::string section = IniSection();
    ini.WriteInteger(section, "port", settings.Port);
    ini.WriteBool(section, "ShowLogs", settings.ShowLogs);
    ini.WriteBool(section, "useSwagger", settings.UseSwagger);
    ini.WriteBool(section, "usePool", settings.UsePool);
    ini.WriteBool(section, "AutoStartGuardian", settings.AutoStartGuardian);
    if (TKvServer::IsMaquinaBrisden()) {
        ini.WriteInteger(section, "Ambiente", settings.Ambiente);
        ini.WriteString(section, "customPath", settings.CustomPath);
    }
}

bool Tserver::StartSever(int APort) {
    auto& settings = Settings();
    settings.InstallationEntityCode = TKvServer::getCodigoEntidade();
    settings.Port = APort;
    Log("wellcome!");
    if (!gListener) {
        THttpLimits limits;
        limits.MaxConnections = MaxConnections;
        limits.MaxConnectionsPerPeer = static_cast<size_t>(settings.MaxConnectionsPerClient);
        // A reverse proxy carries many clients over its connections.
        for (const std::string& proxy : TLibFunctions::CommaList(settings.TrustedProxies))
            limits.UncappedPeers.insert(proxy);
        limits.HeaderTimeout = std::chrono::seconds(settings.HeaderTimeoutSeconds);
        limits.RequestTimeLimit = RequestTimeLimit();
        limits.SpoolFolder = TProgramFolder::File("Files/.upload").string();
        gListener = std::make_unique<THttpListener>(
            THorse::Execute, limits,
            TBodyAdmission{TRequestAdmission::BodyLimit, TRequestAdmission::AnswerTooLarge});
    }
    std::string error;
    if (!gListener->Listen("0.0.0.0", APort, error)) {
        Log("[Tserver.StartSever] " + error);
        return false;
    }
    ListenCallback();
    return true;
}

void Tserver::ListenCallback() {
    auto& settings = Settings();
    settings.ClientStateCode = 0;
    const std::string base = "http://localhost:" + std::to_string(settings.Port) + "/";
    for (const std::string& line :
         {"Server rodando na porta " + std::to_string(settings.Port), std::string("Protocolo HTTP"),
          std::string(), std::string("*************** URL SERVER ******************"), base})
        Log(line);
    TLibFunctions::PrintLogs(
        Tlogs{"[Tserver.StartSever - AMBIENTE]",
              settings.Ambiente == 1 ? "*** HOMOLOGACAO ***" : "*** PRODUCAO ***"},
        true);
    Log("Versão " + ServerVersion());
    Log("");
    if (settings.UseSwagger) {
        Log("********** URL DOC-API SWAGGER ***************");
        Log("http://localhost:" + std::to_string(settings.Port) + "/swagger/doc/html");
        Log("");
    }
    Reconfig(false);
    settings.WatchedUpdateService = settings.UpdateServiceName;
    if (settings.AutoStartGuardian)
        THorseGuardian::doStartGuardian();
    TRegisterRouters::AfterStart();
    TRegisterRouters::StartClientInformationRefresh(ClientInformationRefresh());
    TLibFunctions::Clear();
    TVars::AddThreadMonitor(std::thread([] {
        try {
            TVars::getKvScokect();
        } catch (const std::exception& e) {
            TLibFunctions::PrintLogs(Tlogs{"[TVars.getKvScokect]", e.what()}, Settings().ShowLogs);
        }
    })).detach();
}

void Tserver::Reconfig(bool ACustomPath) {
    static const char* const clientFiles[][2] = {
        {"PADRAO/FB2/fbclient2.dll", "fbclient2.dll"},
        {"PADRAO/FB3/fbclient3.dll", "fbclient3.dll"},
        {"PADRAO/FB3/msvcr100.dll", "msvcr100.dll"},
        {"PADRAO/FB3/msvcp100.dll", "msvcp100.dll"},
        {"PADRAO/FB5/fbclient5.dll", "fbclient5.dll"},
        {"PADRAO/FB5/msvcp140.dll", "msvcp140.dll"},
    };
    try {
        for (const auto& file : clientFiles)
            TKvServer::UpdateFile(file[0], TProgramFolder::File(file[1]).string(), false,
                                  TTypeFile::tfNone, true);
        TKvServer::pathDatabase(ACustomPath);
    } catch (const std::exception& e) {
        TLibFunctions::PrintLogs(Tlogs{"", "Servidor Brisden não respondeu.", e.what()},
                                 Settings().ShowLogs);
    }
}

void Tserver::Stop() {
    Log("- Stopping Server");
    // First every thread that works on the database or writes log lines: the request workers
    // (the listener joins them), the audit worker, the Guardian's scheduler and the hub link.
    if (gListener)
        gListener->Stop();
    TAuditTrail::Stop();
    THorseGuardian::finalize();
    TVars::clear();
    TRegisterRouters::OnDestroy();
    TKvServer::clear();
    // The threads routes started outlive their requests and may hold pooled attachments.
    if (!TBackgroundRuns::End(kRunsStopLimit))
        Log("[Tserver.Stop] Tarefas iniciadas por requisições ainda em execução após " +
            std::to_string(kRunsStopLimit.count()) + " s; o servidor encerra assim mesmo.");
    // Then their attachments: the pool's, and last the log database's.
    IdleAttachmentClosing().Stop();
    TPoolManager::finalize();
    TLibFunctions::Clear();
}

bool Tserver::ServeIsRun() {
    return gListener && gListener->IsListening();
}

void Tserver::printHelper() {
    std::string program = TAscii::Upper(TProgramFolder::ExecutablePath().filename().string());
    const std::string port = std::to_string(Settings().Port);
    for (const std::string& line :
         {std::string(), "  " + program + "  [OPTIONS] ", std::string(), std::string("   show-log"),
          std::string("      Exibe mensagem personalizadas de desenvolvimento."),
          std::string("   doc-api "),
          std::string("      Habilita api swagger para documentação do projeto."),
          std::string("   port    "),
          std::string("      [0..9999] Inicializa o serviço na porta especificada."),
          std::string("           "),
          "      Se não informado, por padrão rodará na porta [" + port + "]", std::string(),
          std::string()})
        Log(line);
}
