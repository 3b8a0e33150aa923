/*
 * Keeps log lines and queued actions in small Firebird databases, with one attachment per store
 * that threads share under FLock. The constructor and the row operations go through
 * ConfigureConnection, which asks the log server when due and lets PrepareDatabase find or copy
 * the file, attach and create the table. A failed operation calls Forget, so the next one walks
 * that path again. Database files are written under a temporary name beside their target and then
 * put in place, because several processes may want the same file at once. The set of prepared
 * databases and the replaceable clock are process-wide and have their own lock.
 */
#include "framework/LocalStorage.hpp"

#include <netdb.h>
#include <openssl/rand.h>
#include <poll.h>
#include <signal.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cmath>
#include <cstdio>
#include <fcntl.h>
#include <mutex>
#include <firebird/Interface.h>

#include <filesystem>
#include <random>
#include <set>
#include <stdexcept>
#include <system_error>

#include "framework/Ascii.hpp"
#include "framework/Connection.hpp"
#include "framework/DateTime.hpp"
#include "framework/FirebirdClient.hpp"
#include "framework/Logs.hpp"
#include "framework/ProgramFolder.hpp"
#include "framework/StrictNumber.hpp"
#include "framework/SystemConfig.hpp"

namespace fs = std::filesystem;
using TSteadyTime = std::chrono::steady_clock::time_point;

namespace LocalStorageDetail {

std::mutex gRepositoryLock;
std::function<std::string()> gRepositoryFolder;

// The function is copied under the lock and called after it is released, so a slow folder lookup
// holds nobody up and the function may itself call SetRepositoryFolder without a deadlock. Empty
// when no function is set.
std::string RepositoryFolder() {
    std::function<std::string()> folder;
    {
        std::lock_guard lock(gRepositoryLock);
        folder = gRepositoryFolder;
    }
    return folder ? folder() : std::string();
}

const char* const kQueueFile = "sdb/sfb3.qdb";
const char* const kTemplateFile = "log/TORVANE.BKP";
const char* const kRepositoryTemplate = "PADRAO/Vuvivova/TORVANE.LOG";
const char* const kNotRunning = "Firebird de log não iniciado";
constexpr int kLogServerPort = 3050;
// Applies to each address tried, not to the whole check: a host name with three silent addresses
// can take three seconds, plus the name lookup.
constexpr std::chrono::milliseconds kAnswerTimeOut{1000};

// Can be run repeatedly: the block looks in RDB$RELATIONS first and does nothing when the table is
// there. The DDL goes through EXECUTE STATEMENT because PSQL does not accept it directly. A column
// added here reaches new databases only, since an existing ACOES is left as it is.
const char* const kCreateTable =
    "EXECUTE BLOCK AS\n"
    "BEGIN\n"
    "  IF (NOT EXISTS(SELECT 1 FROM RDB$RELATIONS WHERE RDB$RELATION_NAME = 'ACOES')) THEN\n"
    "  BEGIN\n"
    "    EXECUTE STATEMENT 'CREATE TABLE ACOES (INTERNAL_ID VARCHAR(100) NOT NULL, "
    "TITLE BLOB SUB_TYPE 1 SEGMENT SIZE 80, CONTENT BLOB SUB_TYPE 1 SEGMENT SIZE 80, "
    "DATA_CRIACAO TIMESTAMP, STATUS INTEGER)';\n"
    "    EXECUTE STATEMENT 'ALTER TABLE ACOES ADD CONSTRAINT PK_ACOES PRIMARY KEY (INTERNAL_ID)';\n"
    "  END\n"
    "END";

// Callers pass the values as a plain list in the order the names appear here, so a change of this
// order has to be made in add and addAll too. The same holds for kUpdate, which takes the status
// before the id.
const char* const kInsert =
    "INSERT INTO ACOES (INTERNAL_ID, TITLE, CONTENT, DATA_CRIACAO, STATUS) "
    "VALUES (:INTERNAL_ID, :TITLE, :CONTENT, :DATA_CRIACAO, :STATUS)";
// STATUS DESC puts running actions ahead of waiting ones, then the oldest come first; INTERNAL_ID
// gives rows of the same instant a stable order.
const char* const kSelect =
    "SELECT INTERNAL_ID, TITLE, CONTENT, DATA_CRIACAO, STATUS, CURRENT_TIMESTAMP AS AGORA "
    "FROM ACOES WHERE TITLE = :TITLE ORDER BY STATUS DESC, DATA_CRIACAO, INTERNAL_ID";
const char* const kUpdate =
    "UPDATE ACOES SET STATUS = :STATUS, DATA_CRIACAO = CURRENT_TIMESTAMP "
    "WHERE INTERNAL_ID = :INTERNAL_ID";
const char* const kDelete = "DELETE FROM ACOES WHERE INTERNAL_ID = :INTERNAL_ID";
const char* const kOldestRunning =
    "SELECT FIRST 1 INTERNAL_ID, DATA_CRIACAO, CURRENT_TIMESTAMP AS AGORA FROM ACOES "
    "WHERE STATUS = 1 ORDER BY DATA_CRIACAO";

// Process-wide: the databases this process has prepared, and the clock of the re-check.
struct TShared {
    std::mutex Lock;
    std::set<std::string> Prepared;
    TLocalStorage::TClock Clock;
};

// A function-local static is built on first use, and only once even with several threads, so a
// store created during static initialisation finds it ready.
TShared& Shared() {
    static TShared shared;
    return shared;
}

// A replacement clock runs with shared.Lock held, so it must not call anything that takes that
// lock, such as SetClockForTests.
TSteadyTime Now() {
    auto& shared = Shared();
    std::lock_guard lock(shared.Lock);
    return shared.Clock ? shared.Clock() : std::chrono::steady_clock::now();
}

bool IsPrepared(const std::string& AFile) {
    auto& shared = Shared();
    std::lock_guard lock(shared.Lock);
    return shared.Prepared.count(AFile) > 0;
}

void SetPrepared(const std::string& AFile, bool APrepared) {
    auto& shared = Shared();
    std::lock_guard lock(shared.Lock);
    if (APrepared)
        shared.Prepared.insert(AFile);
    else
        shared.Prepared.erase(AFile);
}

std::string AbsolutePath(const std::string& AFile) {
    return fs::absolute(fs::path(AFile)).lexically_normal().string();
}

struct THostPort {
    std::string Host;
    int Port = kLogServerPort;
};

// "host/port" or "host".
THostPort ParseLogServer(const std::string& ASetting) {
    THostPort result;
    const std::string text = TAscii::Trim(ASetting);
    const size_t slash = text.find('/');
    result.Host = TAscii::Trim(text.substr(0, slash));
    if (slash != std::string::npos) {
        const std::string port = TAscii::Trim(text.substr(slash + 1));
        try {
            size_t used = 0;
            result.Port = std::stoi(port, &used);
            if (used != port.size() || result.Port <= 0 || result.Port > 65535)
                result.Port = -1;
        } catch (const std::exception&) {
            result.Port = -1;
        }
    }
    return result;
}

// The path is made absolute against this process's working folder and sent to a TCP server
// unchanged. PrepareDatabase also checks and copies the file locally, so the server must see the
// same files under the same paths. The password is filled in for TCP only.
TConnectionParams Params(const std::string& AFile, const std::string& ALogServer) {
    TConnectionParams p;
    p.UserName = "SYSDBA";
    p.charSet = "ISO8859_1";
    p.ServerVersion = 3;
    p.usePool = true;
    p.Database = AbsolutePath(AFile);
    if (TAscii::Trim(ALogServer).empty()) {
        p.Protocol = TProtocolConnection::pcLocal;
    } else {
        const THostPort server = ParseLogServer(ALogServer);
        p.Protocol = TProtocolConnection::pcTcpIp;
        p.Host = server.Host;
        p.Port = server.Port;
        p.Password = Settings().LogServerPassword;
    }
    return p;
}

// A TCP connection to the server is accepted within the time-out.
bool TcpAnswers(const THostPort& AServer) {
    if (AServer.Host.empty() || AServer.Port <= 0)
        return false;
    addrinfo hints{};
    hints.ai_family = AF_UNSPEC;
    hints.ai_socktype = SOCK_STREAM;
    addrinfo* found = nullptr;
    if (::getaddrinfo(AServer.Host.c_str(), std::to_string(AServer.Port).c_str(), &hints,
                      &found) != 0)
        return false;
    bool answers = false;
    // A name may resolve to several addresses, for instance IPv6 and IPv4; the first that accepts
    // ends the loop, and one that fails only moves on to the next.
    for (addrinfo* a = found; a && !answers; a = a->ai_next) {
        const int fd = ::socket(a->ai_family, a->ai_socktype | SOCK_NONBLOCK | SOCK_CLOEXEC,
                                a->ai_protocol);
        if (fd < 0)
            continue;
        int rc = ::connect(fd, a->ai_addr, a->ai_addrlen);
        if (rc == 0) {
            answers = true;
        } else if (errno == EINPROGRESS) {
            // A non-blocking connect is still under way here. Becoming writable only means that
            // the attempt has ended, also when it was refused, so SO_ERROR has to tell success
            // from failure.
            pollfd p{fd, POLLOUT, 0};
            if (::poll(&p, 1, static_cast<int>(kAnswerTimeOut.count())) == 1) {
                int error = 0;
                socklen_t length = sizeof error;
                answers = ::getsockopt(fd, SOL_SOCKET, SO_ERROR, &error, &length) == 0 &&
                          error == 0;
            }
        }
        ::close(fd);
    }
    ::freeaddrinfo(found);
    return answers;
}

// Embedded: the engine answers as long as the client library loads.
bool LogServerAnswers(const std::string& ALogServer) {
    if (TAscii::Trim(ALogServer).empty()) {
        try {
            TFirebirdClient::Get("");
            return true;
        } catch (const std::exception&) {
            return false;
        }
    }
    return TcpAnswers(ParseLogServer(ALogServer));
}

// A name beside ATarget that no other process or thread uses at the same time.
fs::path TempBeside(const fs::path& ATarget) {
    static std::atomic<unsigned> sequence{0};
    fs::path temp = ATarget;
    temp += ".tmp" + std::to_string(::getpid()) + "-" + std::to_string(++sequence);
    return temp;
}

// Removes the copies to ATarget (TempBeside's names) that processes no longer running left:
// a kill in the middle of a copy leaves one.
void RemoveAbandonedCopies(const fs::path& ATarget) {
    const std::string prefix = ATarget.filename().string() + ".tmp";
    std::error_code ec;
    // A folder that cannot be read sets ec and ends the loop, so the clean-up is skipped without
    // failing the copy that follows.
    for (fs::directory_iterator it(ATarget.parent_path(), ec), end; !ec && it != end;
         it.increment(ec)) {
        const std::string name = it->path().filename().string();
        if (name.rfind(prefix, 0) != 0)
            continue;
        const std::string rest = name.substr(prefix.size());
        const std::string pid = rest.substr(0, rest.find('-'));
        const auto owner = TStrictNumber::ToInt64(pid);
        // Only names of the exact form are touched: for sfb3.qdb.tmp4711-1 the rest is "4711-1"
        // and the owner 4711. Without a positive number and a dash the file is left alone.
        if (!owner || *owner <= 0 || rest.find('-') == std::string::npos)
            continue;
        // Signal 0 sends nothing and only asks whether the process exists. ESRCH alone proves that
        // it is gone; a refusal for lack of permission means it is running under another user, and
        // its copy may still be in progress.
        if (::kill(static_cast<pid_t>(*owner), 0) == 0 || errno != ESRCH)
            continue;
        std::error_code ignored;
        fs::remove(it->path(), ignored);
    }
}

// Puts ATemp in place as ATarget unless ATarget exists already (another process was first),
// and removes ATemp. A reader never sees a half-written file, and a file another process
// already uses is never replaced.
void PlaceNoClobber(const fs::path& ATemp, const fs::path& ATarget) {
    std::error_code ec;
    // Creating a hard link fails when the target exists, so the check and the placing are one step
    // and the first process wins. On success both names lead to the same file, and removing ATemp
    // below leaves the content under ATarget.
    fs::create_hard_link(ATemp, ATarget, ec);
    if (ec && ec != std::errc::file_exists && !fs::exists(ATarget)) {
        // A file system without hard links: a rename, as close to the moment as can be.
        std::error_code renameError;
        fs::rename(ATemp, ATarget, renameError);
        if (renameError)
            throw std::runtime_error("Não foi possível criar o arquivo " + ATarget.string() +
                                     ": " + renameError.message());
        return;
    }
    std::error_code ignored;
    fs::remove(ATemp, ignored);
}

// The copy takes the owner of its source as well when it can (a log server running as its own
// user must be able to write a copy made by another user).
void CopyDatabase(const fs::path& AFrom, const fs::path& ATo) {
    const fs::path temp = TempBeside(ATo);
    std::error_code ec;
    // Overwriting is allowed because process ids are reused: an earlier process with the same id
    // may have left a file of this very name.
    fs::copy_file(AFrom, temp, fs::copy_options::overwrite_existing, ec);
    if (ec) {
        std::error_code ignored;
        fs::remove(temp, ignored);
        throw std::runtime_error("Não foi possível copiar o modelo " + AFrom.string() + " para " +
                                 ATo.string() + ": " + ec.message());
    }
    struct stat source {};
    if (::stat(AFrom.c_str(), &source) == 0 && ::chown(temp.c_str(), source.st_uid,
                                                       source.st_gid) != 0) {
        // Not the owner's to give: the copy stays ours, as any copy would.
    }
    try {
        PlaceNoClobber(temp, ATo);
    } catch (...) {
        std::error_code ignored;
        fs::remove(temp, ignored);
        throw;
    }
}

}  // namespace LocalStorageDetail

// Leftovers are cleared before the new copy is started. PrepareDatabase calls CopyDatabase
// directly and so does no such clean-up.
void TLocalStorage::CopyWhole(const std::string& AFrom, const std::string& ATo) {
    using namespace LocalStorageDetail;
    RemoveAbandonedCopies(fs::path(ATo));
    CopyDatabase(fs::path(AFrom), fs::path(ATo));
}

namespace LocalStorageDetail {

// An empty database with forced writes off: a log line or a queued action then costs a tenth
// of a millisecond instead of a synchronous write per commit. What a crash of the machine may
// lose is the last lines of the log and of the queue, which is what these small files hold.
// The copies of the template keep its write mode.
void CreateDatabase(const TConnectionParams& AParams) {
    TFirebirdClient& client = TFirebirdClient::Get(AParams.PathVendorLib);
    std::string location = AParams.Database;
    // The remote form is host/port:path, for example srv/3050:/data/log.qdb; the embedded engine
    // takes the bare path.
    if (AParams.Protocol == TProtocolConnection::pcTcpIp)
        location = AParams.Host + "/" + std::to_string(AParams.Port) + ":" + AParams.Database;
    Firebird::ThrowStatusWrapper status(client.Master()->getStatus());
    try {
        TFbOwner<Firebird::IXpbBuilder> dpb(
            &client, client.Util()->getXpbBuilder(&status, Firebird::IXpbBuilder::DPB, nullptr, 0));
        dpb->insertString(&status, isc_dpb_user_name, AParams.UserName.c_str());
        if (!AParams.Password.empty())
            dpb->insertString(&status, isc_dpb_password, AParams.Password.c_str());
        dpb->insertInt(&status, isc_dpb_page_size, 8192);
        dpb->insertInt(&status, isc_dpb_force_write, 0);
        dpb->insertString(&status, isc_dpb_set_db_charset, "ISO8859_1");
        dpb->insertString(&status, isc_dpb_lc_ctype, "ISO8859_1");
        TFbAttachment attachment(
            &client, client.Provider()->createDatabase(&status, location.c_str(),
                                                       dpb->getBufferLength(&status),
                                                       dpb->getBuffer(&status)));
        // Firebird frees the attachment interface when detach succeeds, so Release comes after it
        // and is skipped when detach throws.
        attachment->detach(&status);
        attachment.Release();
    } catch (const Firebird::FbException& e) {
        // The error is built before the status is disposed, because its details are read from that
        // status.
        TDatabaseError error = client.Error(e.getStatus());
        status.dispose();
        throw error;
    }
    status.dispose();
}

// A new, empty template with the table ACOES, made aside and put in place.
void CreateTemplate(const fs::path& ATemplate, const std::string& ALogServer) {
    const fs::path temp = TempBeside(ATemplate);
    TConnectionParams params = Params(temp.string(), ALogServer);
    params.usePool = false;
    try {
        CreateDatabase(params);
        TDatabase::Create(params)->ExecuteSql(kCreateTable);
        PlaceNoClobber(temp, ATemplate);
    } catch (...) {
        std::error_code ignored;
        fs::remove(temp, ignored);
        throw;
    }
}

std::string NewGuid() {
    unsigned char bytes[16];
    if (RAND_bytes(bytes, sizeof bytes) != 1) {
        std::random_device device;
        for (auto& byte : bytes) byte = static_cast<unsigned char>(device());
    }
    // These two bytes carry the marks of a random (version 4) GUID: the high half of byte 6
    // becomes 4, so AB turns into 4B, and the top bits of byte 8 become 10, so FF turns into BF.
    // The text takes 38 characters and the final zero, which fits the 40.
    bytes[6] = static_cast<unsigned char>((bytes[6] & 0x0F) | 0x40);
    bytes[8] = static_cast<unsigned char>((bytes[8] & 0x3F) | 0x80);
    char text[40];
    std::snprintf(text, sizeof text,
                  "{%02X%02X%02X%02X-%02X%02X-%02X%02X-%02X%02X-%02X%02X%02X%02X%02X%02X}",
                  bytes[0], bytes[1], bytes[2], bytes[3], bytes[4], bytes[5], bytes[6], bytes[7],
                  bytes[8], bytes[9], bytes[10], bytes[11], bytes[12], bytes[13], bytes[14],
                  bytes[15]);
    return text;
}

// Whole minutes from AFrom to ATo (milliseconds rounded first).
int64_t WholeMinutes(TDateTime AFrom, TDateTime ATo) {
    const auto milliseconds = std::llround((ATo.Value - AFrom.Value) * 86400000.0);
    return static_cast<int64_t>(std::floor(static_cast<double>(milliseconds) / 60000.0));
}

std::string DateTimeText(const TFieldValue& AValue) {
    return AValue.IsNull() ? std::string()
                           : FormatDateTime("dd/mm/yyyy hh:nn:ss", AValue.AsDateTime());
}

}  // namespace LocalStorageDetail

// ---------------------------------------------------------------------------------------------

TLocalStorage::TLocalStorage(const std::string& AFileName)
    : FFileName(TAscii::Trim(AFileName).empty()
                    ? TProgramFolder::File(LocalStorageDetail::kQueueFile).string()
                    : TAscii::Trim(AFileName)),
      FLogServer(Settings().LogServer),
      FLastCheckedService(LocalStorageDetail::Now() - std::chrono::minutes(6)) {
    if (TFirebirdClient::EnginesShutDown())
        return;
    try {
        std::lock_guard lock(FLock);
        ConfigureConnection();
    } catch (const std::exception& e) {
        TLibFunctions::printMemo(std::string("[TLocalStorage.create] => ") + e.what(), "");
    }
}

TLocalStorage::~TLocalStorage() = default;

// A store takes its first check time from the clock in force when it is built, so a test sets the
// clock before creating the store.
void TLocalStorage::SetClockForTests(TClock AClock) {
    auto& shared = LocalStorageDetail::Shared();
    std::lock_guard lock(shared.Lock);
    shared.Clock = std::move(AClock);
}

void TLocalStorage::ForgetPreparedDatabasesForTests() {
    auto& shared = LocalStorageDetail::Shared();
    std::lock_guard lock(shared.Lock);
    shared.Prepared.clear();
}

// After a failure: the next operation attaches again and checks the database again.
void TLocalStorage::Forget() {
    FConnection.reset();
    FPoolCreated = false;
    LocalStorageDetail::SetPrepared(FFileName, false);
}

// With FLock held.
void TLocalStorage::ConfigureConnection() {
    using namespace LocalStorageDetail;
    const TSteadyTime now = Now();
    if (!FServiceRunning && now - FLastCheckedService >= std::chrono::minutes(6)) {
        FServiceRunning = LocalStorageDetail::LogServerAnswers(FLogServer);
        FLastCheckedService = now;
    }
    if (!FServiceRunning) {
        FConnection.reset();
        FPoolCreated = false;
        throw std::runtime_error(kNotRunning);
    }
    if (!FPoolCreated) {
        try {
            FConnection.reset();
            PrepareDatabase();
            FPoolCreated = true;
        } catch (const std::exception& e) {
            Forget();
            // A failed preparation counts as the server being down, so repeated calls do not retry
            // the copy and the attachment each time. The wait runs from the last check, not from
            // this failure.
            FServiceRunning = false;
            TLibFunctions::printMemo(
                std::string("[TLocalStorage.ConfigureConnection] => ") + e.what(), "");
            throw;
        }
    }
    if (!FConnection) {
        FConnection = TDatabase::Create(Params(FFileName, FLogServer));
        FConnection->Connect();
    }
}

// The file (copied from the template when missing), the attachment and, once per process, the
// table ACOES and the release of a stale action.
void TLocalStorage::PrepareDatabase() {
    using namespace LocalStorageDetail;
    const fs::path file(FFileName);
    if (file.has_parent_path())
        fs::create_directories(file.parent_path());
    // The sources are tried in order: the local template, the repository's template, then a newly
    // made one. A repository copy goes straight to the database file and leaves no local template,
    // so the next missing database asks the repository again.
    if (!fs::exists(file)) {
        const fs::path localTemplate = TProgramFolder::File(kTemplateFile);
        if (!fs::exists(localTemplate)) {
            std::string repository = RepositoryFolder();
            if (!repository.empty() && repository.back() != '/')
                repository += '/';
            const fs::path repositoryTemplate = repository + kRepositoryTemplate;
            if (!repository.empty() && fs::exists(repositoryTemplate)) {
                CopyDatabase(repositoryTemplate, file);
            } else {
                fs::create_directories(localTemplate.parent_path());
                CreateTemplate(localTemplate, FLogServer);
            }
        }
        // The repository branch has already put the file in place, and another process may have
        // done so too; only otherwise is the local template copied.
        if (!fs::exists(file))
            CopyDatabase(localTemplate, file);
    }

    FConnection = TDatabase::Create(Params(FFileName, FLogServer));
    FConnection->Connect();
    if (IsPrepared(FFileName))
        return;
    try {
        FConnection->ExecuteSql(kCreateTable);
    } catch (const TDatabaseError&) {
        // Another process created the table at the same moment: it is there now.
        FConnection->ExecuteSql(kCreateTable);
    }
    // Marked before the release of the stale action, because ReleaseStaleAction takes the mark
    // back when it fails; the other way round that would be overwritten.
    SetPrepared(FFileName, true);
    ReleaseStaleAction();
}

// An action left running by a child that died: the oldest one of status 1, when it is 4 or
// more whole minutes old, goes back to the queue.
void TLocalStorage::ReleaseStaleAction() {
    using namespace LocalStorageDetail;
    try {
        auto dataSet = FConnection->GetDataSet(kOldestRunning, true);
        TClientDataSet& rows = dataSet->DataSet();
        rows.First();
        if (rows.Eof())
            return;
        const TDateTime created = rows.ValueByName("DATA_CRIACAO").AsDateTime();
        const TDateTime now = rows.ValueByName("AGORA").AsDateTime();
        // Both times are read in one row, and update stamps DATA_CRIACAO with the database's
        // clock, so the age of an action it started does not depend on this process's clock. At
        // 3:59 the whole minutes are 3 and the action stays; at 4:00 it returns to status 0. FLock
        // is already held here, so UpdateLocked is called and not update, which would lock again.
        if (WholeMinutes(created, now) > 3)
            UpdateLocked(rows.ValueByName("INTERNAL_ID").AsString(), 0);
    } catch (const std::exception& e) {
        SetPrepared(FFileName, false);
        TLibFunctions::printMemo(std::string("TLocalStorage.create =>") + e.what(), "");
    }
}

std::string TLocalStorage::add(const std::string& Atitle, const std::string& AContent,
                               int AStatus) {
    using namespace LocalStorageDetail;
    const std::string id = NewGuid();
    // A line of the process's last moments, after the engine went: the console has it.
    if (TFirebirdClient::EnginesShutDown())
        return id;
    try {
        std::lock_guard lock(FLock);
        // The inner handler runs with FLock still held, since Forget changes fields other threads
        // use. The outer one runs after the lock is released, so writing to the console does not
        // hold up other operations.
        try {
            ConfigureConnection();
            FConnection->ExecuteSql(kInsert, {id, Atitle, AContent, TDateTime::Now(), AStatus});
        } catch (...) {
            Forget();
            throw;
        }
    } catch (const std::exception& e) {
        TLibFunctions::printMemo(
            std::string("[TLocalStorage.add]=>") + e.what() + " ||| " + AContent, "");
    }
    return id;
}

void TLocalStorage::addAll(const std::string& Atitle, const std::vector<std::string>& AContents,
                           int AStatus) {
    using namespace LocalStorageDetail;
    if (AContents.empty() || TFirebirdClient::EnginesShutDown())
        return;
    try {
        std::lock_guard lock(FLock);
        try {
            ConfigureConnection();
            if (!FConnection->Starttransaction())
                throw std::runtime_error("Falha ao iniciar a gravação.");
            // Every row needs its own GUID, as INTERNAL_ID is the primary key. One failing row
            // abandons the batch, and then all contents go to the console, including those already
            // inserted.
            for (const std::string& content : AContents)
                FConnection->ExecuteSql(kInsert,
                                        {NewGuid(), Atitle, content, TDateTime::Now(), AStatus});
            if (!FConnection->CommitTransaction())
                throw std::runtime_error("Falha ao confirmar a gravação.");
        } catch (...) {
            Forget();
            throw;
        }
    } catch (const std::exception& e) {
        for (const std::string& content : AContents)
            TLibFunctions::printMemo(
                std::string("[TLocalStorage.add]=>") + e.what() + " ||| " + content, "");
    }
}

std::vector<TLocalStorageRow> TLocalStorage::Get(const std::string& Atitle) {
    using namespace LocalStorageDetail;
    std::vector<TLocalStorageRow> result;
    try {
        std::lock_guard lock(FLock);
        try {
            ConfigureConnection();
            auto dataSet = FConnection->GetDataSet(kSelect, false);
            dataSet->addParameter("TITLE", Atitle).open();
            TClientDataSet& rows = dataSet->DataSet();
            for (rows.First(); !rows.Eof(); rows.Next()) {
                TLocalStorageRow row;
                row.InternalId = rows.ValueByName("INTERNAL_ID").AsString();
                row.Title = rows.ValueByName("TITLE").AsString();
                row.Content = rows.ValueByName("CONTENT").AsString();
                row.DataCriacao = DateTimeText(rows.ValueByName("DATA_CRIACAO"));
                row.Status = static_cast<int>(rows.ValueByName("STATUS").AsInteger());
                row.Agora = DateTimeText(rows.ValueByName("AGORA"));
                result.push_back(std::move(row));
            }
        } catch (...) {
            Forget();
            throw;
        }
    } catch (const std::exception& e) {
        // Rows read before a failure are dropped, so a caller gets the full list or none and
        // cannot take a partial one for complete.
        result.clear();
        TLibFunctions::printMemo(std::string("TTypeLocalStorage.Get =>") + e.what(), "");
    }
    return result;
}

// With FLock held and attached.
void TLocalStorage::UpdateLocked(const std::string& AInternalID, int AStatus) {
    FConnection->ExecuteSql(LocalStorageDetail::kUpdate, {AStatus, AInternalID});
}

// update and Remove write their failures as log lines: the log writer's own store never calls
// them.
void TLocalStorage::update(const std::string& AInternalID, int AStatus) {
    RunLogged("TTypeLocalStorage.update", [&] { UpdateLocked(AInternalID, AStatus); });
}

void TLocalStorage::Remove(const std::string& AInternalID) {
    RunLogged("TTypeLocalStorage.Remove",
              [&] { FConnection->ExecuteSql(LocalStorageDetail::kDelete, {AInternalID}); });
}

// The statement runs after ConfigureConnection, so it may rely on FConnection being set. It must
// not call add, Get or another operation of the same store: FLock is not recursive.
void TLocalStorage::RunLogged(const char* ATag, const std::function<void()>& AStatement) {
    std::string failure;
    try {
        std::lock_guard lock(FLock);
        try {
            ConfigureConnection();
            AStatement();
        } catch (...) {
            Forget();
            throw;
        }
    } catch (const std::exception& e) {
        failure = e.what();
    }
    // Logged once the lock is released.
    if (!failure.empty())
        TLibFunctions::PrintLogs(Tlogs{ATag, failure}, true);
}

// Uses the setting as it is now, not the one a store kept when it was made, and asks every time
// without regard to the six-minute interval.
bool TLocalStorage::LogServerAnswers() {
    return LocalStorageDetail::LogServerAnswers(Settings().LogServer);
}

// The function is called later, when a store finds both its file and the local template missing,
// and on that store's thread; what it captures has to live that long.
void TLocalStorage::SetRepositoryFolder(std::function<std::string()> AFolder) {
    using namespace LocalStorageDetail;
    std::lock_guard lock(gRepositoryLock);
    gRepositoryFolder = std::move(AFolder);
}
