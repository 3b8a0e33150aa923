/*
 * Loads the Firebird client library at run time and gives out one shared TFirebirdClient for each
 * resolved library path, together with error conversion, handle cleanup and engine shutdown. Get
 * finds the library, opens it and takes its master interface, from which the utility and provider
 * interfaces come. Cleanup calls report into a TStatus, which tells whether a handle still has to
 * be released. One mutex guards the maps of clients, and once ShutdownAll has set the shutdown
 * flag, Get throws instead of returning a client.
 */
#include "framework/FirebirdClient.hpp"

#include <dlfcn.h>
#include <firebird/Interface.h>

#include <atomic>
#include <cerrno>
#include <map>
#include <memory>
#include <mutex>
#include <system_error>
#include <vector>

#include "framework/Charset.hpp"
#include "framework/FirebirdEnvironment.hpp"
#include "framework/ProgramFolder.hpp"

namespace fs = std::filesystem;

namespace FirebirdClientDetail {

// Guards Loaded() and Asked(): both return references to plain maps, so hold this lock for as long
// as the map is in use.
std::mutex& Lock() {
    static std::mutex lock;
    return lock;
}

// Loaded libraries are never unloaded: handles and the engine's threads live until the process
// ends, and the objects are never destroyed, so nothing runs after the library's own exit code.
std::map<std::string, TFirebirdClient*>& Loaded() {
    static auto* loaded = new std::map<std::string, TFirebirdClient*>();
    return *loaded;
}

// The client each asked-for library name resolved to: a loaded library stays for the life of
// the process, so the folders are not searched again on every connection.
std::map<std::string, TFirebirdClient*>& Asked() {
    static auto* asked = new std::map<std::string, TFirebirdClient*>();
    return *asked;
}

// Atomic because EnginesShutDown reads it without the lock. It goes from false to true once and is
// not reset.
std::atomic<bool> gShutDown{false};

// Firebird writes the arguments of its messages (names, values) in the connection's character
// set, Latin-1 for us, but texts from the system (file names) come as they are: a text that
// already reads as UTF-8 is kept.
std::string MessageToUtf8(const std::string& AText) {
    // One invalid sequence converts the whole text, not just that part. For example, "São" in
    // Latin-1 is 53 E3 6F: E3 opens a three-byte sequence that 6F cannot continue, so everything
    // is converted. Plain ASCII and empty texts come back unchanged.
    for (size_t pos = 0; pos < AText.size();) {
        const TCharset::TCodePoint cp = TCharset::NextCodePoint(AText, pos);
        if (!cp.Valid)
            return TCharset::Cp1252ToUtf8(AText);
        pos += cp.Length;
    }
    return AText;
}

// Owns one status object for the length of a scope. CheckStatusWrapper records errors instead of
// throwing them, which the noexcept functions below depend on, so a caller learns of a failure
// only by asking Failed().
class TStatus {
public:
    explicit TStatus(const TFirebirdClient& AClient) : FStatus(AClient.Master()->getStatus()) {}
    ~TStatus() { FStatus.dispose(); }
    Firebird::CheckStatusWrapper* Ptr() { return &FStatus; }
    // Tests the error bit alone: a status that holds only warnings does not count as failed.
    bool Failed() const { return FStatus.getState() & Firebird::IStatus::STATE_ERRORS; }

private:
    Firebird::CheckStatusWrapper FStatus;
};

}  // namespace FirebirdClientDetail

// The first match wins: the configured file, then the program's folder, then the system folders.
// The error_code overloads keep an unreadable path from throwing, so it merely counts as not
// found. The bare name at the end leaves the search to dlopen.
fs::path TFirebirdClient::ResolveLibrary(const std::string& APathVendorLib) {
    std::error_code ec;
    if (!APathVendorLib.empty() && fs::is_regular_file(APathVendorLib, ec))
        return APathVendorLib;
    const fs::path beside = TProgramFolder::File("libfbclient.so");
    if (fs::is_regular_file(beside, ec))
        return beside;
    for (const char* dir : {"/usr/lib/x86_64-linux-gnu", "/lib/x86_64-linux-gnu", "/usr/lib64",
                            "/usr/lib", "/usr/local/lib", "/opt/firebird/lib"}) {
        const fs::path candidate = fs::path(dir) / "libfbclient.so.2";
        if (fs::exists(candidate, ec))
            return candidate;
    }
    return "libfbclient.so.2";
}

TFirebirdClient& TFirebirdClient::Get(const std::string& APathVendorLib) {
    using namespace FirebirdClientDetail;
    {
        std::lock_guard<std::mutex> guard(Lock());
        auto asked = Asked().find(APathVendorLib);
        if (asked != Asked().end() && !gShutDown)
            return *asked->second;
    }
    // Resolved without the lock, so two threads may get here with the same name. The lookup in
    // Loaded() under the second lock makes the later one reuse the first one's client. Different
    // asked names that resolve to one path share a client too.
    const fs::path library = ResolveLibrary(APathVendorLib);
    std::lock_guard<std::mutex> guard(Lock());
    if (gShutDown)
        throw TDatabaseError("O acesso ao banco de dados foi encerrado: o servidor está parando.");
    auto found = Loaded().find(library.string());
    if (found != Loaded().end()) {
        Asked().emplace(APathVendorLib, found->second);
        return *found->second;
    }

    // The engine reads its root when the library starts, so the root comes first.
    TFirebirdEnvironment::Prepare(TProgramFolder::Path(), library);
    void* handle = ::dlopen(library.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (!handle) {
        const char* why = ::dlerror();
        throw TDatabaseError("Biblioteca cliente do Firebird não carregada: " + library.string() +
                             (why ? std::string(" (") + why + ")" : std::string()));
    }
    using TGetMaster = Firebird::IMaster* (*)();
    auto getMaster = reinterpret_cast<TGetMaster>(::dlsym(handle, "fb_get_master_interface"));
    if (!getMaster) {
        throw TDatabaseError("Biblioteca cliente do Firebird não carregada: " + library.string() +
                             " (fb_get_master_interface ausente; é preciso a versão 3 ou mais)");
    }
    auto* client = new TFirebirdClient();
    client->FLibraryPath = library.string();
    client->FMaster = getMaster();
    client->FUtil = client->FMaster->getUtilInterface();
    client->FProvider = client->FMaster->getDispatcher();
    // Optional, unlike the master interface: without this symbol the pointer is null and Error
    // leaves the SQL state empty.
    client->FSqlState =
        reinterpret_cast<void (*)(char*, const intptr_t*)>(::dlsym(handle, "fb_sqlstate"));
    // Registered only when fully set up, so a failure above leaves both maps unchanged and the
    // next call tries again.
    Loaded().emplace(library.string(), client);
    Asked().emplace(APathVendorLib, client);
    return *client;
}

TDatabaseError TFirebirdClient::Error(const Firebird::IStatus* AStatus) const {
    const intptr_t* errors = AStatus->getErrors();
    std::vector<int64_t> codes;
    // The status vector is a run of tagged entries: a counted string takes three slots (tag,
    // length, pointer), the others two. For gds, code, cstring, 5, pointer, end, the index goes 0,
    // 2, 5 and one code is collected. A wrong step would read an argument as a tag.
    for (size_t i = 0; errors[i] != isc_arg_end;) {
        const intptr_t tag = errors[i];
        if (tag == isc_arg_gds) {
            codes.push_back(static_cast<int64_t>(errors[i + 1]));
            i += 2;
        } else if (tag == isc_arg_cstring) {
            i += 3;
        } else {
            i += 2;
        }
    }
    char text[8192] = {};
    const unsigned length =
        FUtil->formatStatus(text, sizeof(text) - 1, const_cast<Firebird::IStatus*>(AStatus));
    std::string message(text, length < sizeof(text) ? length : sizeof(text) - 1);
    while (!message.empty() && (message.back() == '\n' || message.back() == ' '))
        message.pop_back();
    std::string state;
    if (FSqlState) {
        char buffer[6] = {};
        FSqlState(buffer, errors);
        state.assign(buffer, 5);
        // An SQL state has exactly five characters; a zero byte among them means a shorter one was
        // written, and it is dropped.
        if (state.find('\0') != std::string::npos)
            state.clear();
    }
    if (message.empty())
        message = "Erro do Firebird sem descrição";
    return TDatabaseError(FirebirdClientDetail::MessageToUtf8(message), state, std::move(codes));
}

void FbClearStaleErrno() noexcept {
    errno = 0;
}

// A successful detach also gives up the reference, so release is called only after a failure;
// releasing in both cases would drop it twice. The transaction, statement, result set and blob
// versions follow the same rule.
void FbFinish(const TFirebirdClient& AClient, Firebird::IAttachment* AHandle) noexcept {
    FirebirdClientDetail::TStatus status(AClient);
    FbClearStaleErrno();
    AHandle->detach(status.Ptr());
    if (status.Failed())
        AHandle->release();
}

// Rolls back, so work that must be kept has to be committed before the handle gets here.
void FbFinish(const TFirebirdClient& AClient, Firebird::ITransaction* AHandle) noexcept {
    FirebirdClientDetail::TStatus status(AClient);
    AHandle->rollback(status.Ptr());
    if (status.Failed())
        AHandle->release();
}

void FbFinish(const TFirebirdClient& AClient, Firebird::IStatement* AHandle) noexcept {
    FirebirdClientDetail::TStatus status(AClient);
    AHandle->free(status.Ptr());
    if (status.Failed())
        AHandle->release();
}

void FbFinish(const TFirebirdClient& AClient, Firebird::IResultSet* AHandle) noexcept {
    FirebirdClientDetail::TStatus status(AClient);
    AHandle->close(status.Ptr());
    if (status.Failed())
        AHandle->release();
}

void FbFinish(const TFirebirdClient&, Firebird::IMessageMetadata* AHandle) noexcept {
    AHandle->release();
}

void FbFinish(const TFirebirdClient&, Firebird::IMetadataBuilder* AHandle) noexcept {
    AHandle->release();
}

// Cancel discards a blob still being written; one to be kept must be closed beforehand.
void FbFinish(const TFirebirdClient& AClient, Firebird::IBlob* AHandle) noexcept {
    FirebirdClientDetail::TStatus status(AClient);
    AHandle->cancel(status.Ptr());
    if (status.Failed())
        AHandle->release();
}

void FbFinish(const TFirebirdClient&, Firebird::IXpbBuilder* AHandle) noexcept {
    AHandle->dispose();
}

void FbFinish(const TFirebirdClient&, Firebird::IStatus* AHandle) noexcept {
    AHandle->dispose();
}

// Asks the server itself, so a lost connection shows up here; any error gives false rather than an
// exception.
bool FbPing(const TFbAttachment& AAttachment) noexcept {
    if (!AAttachment)
        return false;
    FirebirdClientDetail::TStatus status(*AAttachment.Client());
    AAttachment->ping(status.Ptr());
    return !status.Failed();
}

bool TFirebirdClient::EnginesShutDown() {
    return FirebirdClientDetail::gShutDown;
}

void TFirebirdClient::ShutdownAll(std::chrono::milliseconds ALimit) {
    using namespace FirebirdClientDetail;
    std::vector<TFirebirdClient*> clients;
    {
        std::lock_guard<std::mutex> guard(Lock());
        // The exchange lets only the first caller go on; a later one returns at once, even if the
        // first is still shutting down.
        if (gShutDown.exchange(true))
            return;
        // The list is copied so that the lock is not held during the shutdowns. No client can be
        // missed, because Get tests the flag under the same lock before adding one.
        for (const auto& [path, client] : Loaded()) clients.push_back(client);
    }
    // Clients are stopped in turn, each with the full ALimit, so two clients at 5000 ms may take
    // about 10 seconds. The status is not examined: a failure in one does not keep the next from
    // being stopped.
    for (TFirebirdClient* client : clients) {
        TStatus status(*client);
        FbClearStaleErrno();
        client->Provider()->shutdown(status.Ptr(), static_cast<unsigned>(ALimit.count()),
                                     fb_shutrsn_app_stopped);
    }
}
