#pragma once
#include <chrono>
#include <cstdint>
#include <filesystem>
#include <string>
#include <utility>

#include "framework/Connection.hpp"

// The Firebird client library, loaded at run time (never linked: each installation brings the
// client of its servers), and owners for what its object interface hands out. Only the sources
// that talk to Firebird include <firebird/Interface.h>; the rest of the program sees these
// forward declarations.
namespace Firebird {
class IMaster;
class IUtil;
class IProvider;
class IStatus;
class IAttachment;
class ITransaction;
class IStatement;
class IResultSet;
class IMessageMetadata;
class IMetadataBuilder;
class IBlob;
class IXpbBuilder;
}  // namespace Firebird

class TFirebirdClient {
public:
    // The library for APathVendorLib, loaded on first use and kept until the process ends.
    // Raises TDatabaseError "Biblioteca cliente do Firebird não carregada: ..." when it cannot be
    // loaded.
    static TFirebirdClient& Get(const std::string& APathVendorLib);
    // The file that rule picks: APathVendorLib when it exists, else "libfbclient.so" of the
    // program folder, else the system's "libfbclient.so.2" (a full path when found in the usual
    // library folders).
    static std::filesystem::path ResolveLibrary(const std::string& APathVendorLib);

    Firebird::IMaster* Master() const { return FMaster; }
    Firebird::IUtil* Util() const { return FUtil; }
    Firebird::IProvider* Provider() const { return FProvider; }
    const std::string& LibraryPath() const { return FLibraryPath; }

    // The error a failed status describes: the client's own text and the codes.
    TDatabaseError Error(const Firebird::IStatus* AStatus) const;

    // Shuts down every loaded library: its remote links and the embedded engine, which ends
    // what is still attached, waiting at most ALimit for the statements that still run. From
    // then on no library attaches again in this process (EnginesShutDown).
    static void ShutdownAll(std::chrono::milliseconds ALimit);
    static bool EnginesShutDown();

private:
    TFirebirdClient() = default;

    std::string FLibraryPath;
    Firebird::IMaster* FMaster = nullptr;
    Firebird::IUtil* FUtil = nullptr;
    Firebird::IProvider* FProvider = nullptr;
    void (*FSqlState)(char*, const intptr_t*) = nullptr;
};

// How each kind of handle ends when its owner lets it go without it having been ended on
// purpose: an attachment is detached, a transaction rolled back, a statement freed, a cursor
// closed, a blob cancelled; when that fails the handle is released all the same. Never raises.
void FbFinish(const TFirebirdClient& AClient, Firebird::IAttachment* AHandle) noexcept;
void FbFinish(const TFirebirdClient& AClient, Firebird::ITransaction* AHandle) noexcept;
void FbFinish(const TFirebirdClient& AClient, Firebird::IStatement* AHandle) noexcept;
void FbFinish(const TFirebirdClient& AClient, Firebird::IResultSet* AHandle) noexcept;
void FbFinish(const TFirebirdClient& AClient, Firebird::IMessageMetadata* AHandle) noexcept;
void FbFinish(const TFirebirdClient& AClient, Firebird::IMetadataBuilder* AHandle) noexcept;
void FbFinish(const TFirebirdClient& AClient, Firebird::IBlob* AHandle) noexcept;
void FbFinish(const TFirebirdClient& AClient, Firebird::IXpbBuilder* AHandle) noexcept;
void FbFinish(const TFirebirdClient& AClient, Firebird::IStatus* AHandle) noexcept;

// The engine retries a few of its file calls while the thread's errno reads EINTR, even after
// the call succeeded: a stale EINTR (left by a wait that a stop and continue of the process, or a
// debugger, interrupted) makes it spin for ever when it opens its shared files, as it does when a
// database's last attachment goes. Calls that attach, detach or shut down clear errno first.
void FbClearStaleErrno() noexcept;

// The one owner of a handle: move-only; ends the handle (FbFinish) when destroyed or reset.
// Release() gives the handle up after it was ended on purpose (commit, detach, free).
template <typename T>
class TFbOwner {
public:
    TFbOwner() = default;
    TFbOwner(const TFirebirdClient* AClient, T* AHandle) : FClient(AClient), FHandle(AHandle) {}
    TFbOwner(const TFbOwner&) = delete;
    TFbOwner& operator=(const TFbOwner&) = delete;
    TFbOwner(TFbOwner&& AOther) noexcept
        : FClient(AOther.FClient), FHandle(std::exchange(AOther.FHandle, nullptr)) {}
    TFbOwner& operator=(TFbOwner&& AOther) noexcept {
        if (this != &AOther) {
            reset();
            FClient = AOther.FClient;
            FHandle = std::exchange(AOther.FHandle, nullptr);
        }
        return *this;
    }
    ~TFbOwner() { reset(); }

    void reset() noexcept {
        if (T* handle = std::exchange(FHandle, nullptr))
            FbFinish(*FClient, handle);
    }
    T* Release() noexcept { return std::exchange(FHandle, nullptr); }
    T* get() const noexcept { return FHandle; }
    T* operator->() const noexcept { return FHandle; }
    explicit operator bool() const noexcept { return FHandle != nullptr; }
    const TFirebirdClient* Client() const noexcept { return FClient; }

private:
    const TFirebirdClient* FClient = nullptr;
    T* FHandle = nullptr;
};

using TFbAttachment = TFbOwner<Firebird::IAttachment>;

// True when the attachment still answers (a pooled one may have lost its server). Never raises.
bool FbPing(const TFbAttachment& AAttachment) noexcept;
