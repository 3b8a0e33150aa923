#include <gtest/gtest.h>

#include "../support/LogDatabase.hpp"
#include "../support/Files.hpp"
#include "../support/ScopedEnv.hpp"
#include <httplib.h>
#include <openssl/evp.h>
#include <openssl/pem.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <condition_variable>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "framework/Digests.hpp"
#include "framework/Logs.hpp"
#include "framework/ServiceControl.hpp"
#include "framework/SystemConfig.hpp"
#include "server/HorseGuardian.hpp"
#include "server/UpdaterSignature.hpp"
#include "server/core/KvServer.hpp"

namespace fs = std::filesystem;

namespace GuardianTestDetail {

using TClock = std::chrono::steady_clock;
using namespace std::chrono_literals;

const char* const UpdateService = "TORVANE_CONTABIL_UPDATE";
const char* const Updater = "TorvaneContabilUpdate.exe";

// ---------------------------------------------------------------------------------------------
// Keys and signatures, made here with OpenSSL.

using TKey = std::shared_ptr<EVP_PKEY>;

TKey NewKey(const std::string& AKind) {
    EVP_PKEY* key = nullptr;
    if (AKind == "RSA")
        key = EVP_PKEY_Q_keygen(nullptr, nullptr, "RSA", static_cast<size_t>(2048));
    else if (AKind == "RSA1024")
        key = EVP_PKEY_Q_keygen(nullptr, nullptr, "RSA", static_cast<size_t>(1024));
    else if (AKind == "EC")
        key = EVP_PKEY_Q_keygen(nullptr, nullptr, "EC", "P-256");
    else
        key = EVP_PKEY_Q_keygen(nullptr, nullptr, "ED25519");
    return TKey(key, EVP_PKEY_free);
}

std::string PublicPem(const TKey& AKey) {
    std::unique_ptr<BIO, decltype(&BIO_free)> bio(BIO_new(BIO_s_mem()), BIO_free);
    PEM_write_bio_PUBKEY(bio.get(), AKey.get());
    char* data = nullptr;
    const long size = BIO_get_mem_data(bio.get(), &data);
    return std::string(data, static_cast<size_t>(size));
}

// What the maker's "openssl dgst -sha256 -sign" (RSA, EC) or "openssl pkeyutl -sign -rawin"
// (Ed25519) writes.
std::string Sign(const TKey& AKey, const std::string& AData) {
    const EVP_MD* digest = EVP_PKEY_get_base_id(AKey.get()) == EVP_PKEY_ED25519 ? nullptr
                                                                                : EVP_sha256();
    std::unique_ptr<EVP_MD_CTX, decltype(&EVP_MD_CTX_free)> context(EVP_MD_CTX_new(),
                                                                    EVP_MD_CTX_free);
    EVP_DigestSignInit(context.get(), nullptr, digest, nullptr, AKey.get());
    size_t length = 0;
    const auto* data = reinterpret_cast<const unsigned char*>(AData.data());
    EVP_DigestSign(context.get(), nullptr, &length, data, AData.size());
    std::string signature(length, '\0');
    EVP_DigestSign(context.get(), reinterpret_cast<unsigned char*>(signature.data()), &length,
                   data, AData.size());
    signature.resize(length);
    return signature;
}

// One key of each kind for the whole file: RSA key generation is the slow part.
const TKey& KeyOf(const std::string& AKind) {
    static std::map<std::string, TKey> keys;
    static std::mutex lock;
    std::lock_guard guard(lock);
    auto& key = keys[AKind];
    if (!key)
        key = NewKey(AKind);
    return key;
}

// ---------------------------------------------------------------------------------------------
// Files

using test_files::ReadWhole;
using test_files::WriteWhole;
using test_files::SetLocalMTime;
using test_files::Result;
using test_files::Hex;

// ---------------------------------------------------------------------------------------------
// The local agent of the tests: canned answers by request target, 404 with an empty body
// otherwise.

class TStandInAgent {
public:
    TStandInAgent() {
        FServer.Get(".*", [this](const httplib::Request& req, httplib::Response& res) {
            std::lock_guard lock(FLock);
            auto canned = FCanned.find(req.target);
            if (canned == FCanned.end()) {
                res.status = 404;
                return;
            }
            res.set_content(canned->second, "application/json");
        });
        FPort = FServer.bind_to_any_port("127.0.0.1");
        FThread = std::thread([this] { FServer.listen_after_bind(); });
        while (!FServer.is_running()) std::this_thread::sleep_for(1ms);
    }
    ~TStandInAgent() {
        FServer.stop();
        FThread.join();
    }
    int Port() const { return FPort; }

    // A repository file served in one part, dated 31/01/2024.
    void Offer(const std::string& ARemote, const std::string& AContent) {
        const std::string base = "/datasnap/rest/TKvClienteServer/";
        const std::string encoded = TKvServer::EncodeText(ARemote);
        std::lock_guard lock(FLock);
        FCanned[base + "Md5Arquivo/" + encoded + "/"] = Result(TLibFunctions::Md5(AContent));
        FCanned[base + "PropertsFile/" + encoded + "/"] = Result("20240131123045|1");
        FCanned[base + "GetFile/1/" + encoded + "/"] = Result(Hex(AContent));
    }
    void Reset() {
        std::lock_guard lock(FLock);
        FCanned.clear();
    }

private:
    httplib::Server FServer;
    std::thread FThread;
    int FPort = 0;
    std::mutex FLock;
    std::map<std::string, std::string> FCanned;
};

// ---------------------------------------------------------------------------------------------
// The service manager of the tests. Records every call with the updater's content at that
// moment; Status can be held to keep a check running.

class TFakeServices : public IServiceControl {
public:
    struct TCall {
        std::string What;
        std::string Service;
        TClock::time_point At;
        std::string Executable;  // the updater's bytes when the call came
    };

    explicit TFakeServices(fs::path AExecutable) : FExecutable(std::move(AExecutable)) {}

    void Start(const std::string& AService) override {
        std::lock_guard lock(FLock);
        Record("start", AService);
        FStates[AService] = 4;
    }
    void Stop(const std::string& AService) override {
        std::lock_guard lock(FLock);
        Record("stop", AService);
        FStates[AService] = 1;
    }
    int Status(const std::string& AService) override {
        std::unique_lock lock(FLock);
        Record("status", AService);
        FChanged.wait(lock, [&] { return !FHeld; });
        auto state = FStates.find(AService);
        return state == FStates.end() ? -1 : state->second;
    }

    void SetState(const std::string& AService, int AState) {
        std::lock_guard lock(FLock);
        FStates[AService] = AState;
    }
    void Hold(bool AHeld) {
        std::lock_guard lock(FLock);
        FHeld = AHeld;
        FChanged.notify_all();
    }
    std::vector<TCall> Calls(const std::string& AWhat = "") {
        std::lock_guard lock(FLock);
        std::vector<TCall> calls;
        for (const auto& call : FCalls)
            if (AWhat.empty() || call.What == AWhat)
                calls.push_back(call);
        return calls;
    }
    // Waits until ACount calls of the kind came; false when the limit passed.
    bool WaitFor(const std::string& AWhat, size_t ACount,
                 std::chrono::milliseconds ALimit = 3000ms) {
        std::unique_lock lock(FLock);
        return FChanged.wait_for(lock, ALimit, [&] { return CountLocked(AWhat) >= ACount; });
    }

private:
    void Record(const std::string& AWhat, const std::string& AService) {
        FCalls.push_back({AWhat, AService, TClock::now(), ReadWhole(FExecutable)});
        FChanged.notify_all();
    }
    size_t CountLocked(const std::string& AWhat) {
        size_t count = 0;
        for (const auto& call : FCalls) count += call.What == AWhat;
        return count;
    }

    fs::path FExecutable;
    std::mutex FLock;
    std::condition_variable FChanged;
    std::map<std::string, int> FStates;
    std::vector<TCall> FCalls;
    bool FHeld = false;
};

using TEnvVar = testing_support::TScopedEnv;

}  // namespace GuardianTestDetail

namespace guardian_tests {

using namespace GuardianTestDetail;

// ---------------------------------------------------------------------------------------------

TEST(UpdaterSignature, VerifiesDetachedSignaturesOfRsaAndEd25519Keys) {
    const fs::path home = fs::temp_directory_path() /
                          ("torvane-signature-" + std::to_string(::getpid()));
    fs::remove_all(home);
    const std::string content = std::string("programa\0\x01\xFF novo", 16);
    const fs::path file = home / "programa.exe";
    WriteWhole(file, content);

    enum TSig { sgGood, sgOtherBytes, sgOtherKey, sgTruncated, sgEmpty, sgMissing };
    struct TCase {
        const char* Name;
        std::string Kind;       // the pair that signs and whose public half is the key file
        std::string KeyText;    // instead of that public half, when not empty
        bool KeyFile;
        TSig Signature;
        bool Valid;
        const char* Reason;
    } cases[] = {
        {"RSA", "RSA", "", true, sgGood, true, ""},
        {"Ed25519", "ED25519", "", true, sgGood, true, ""},
        {"RSA over other bytes", "RSA", "", true, sgOtherBytes, false, "assinatura inválida"},
        {"Ed25519 over other bytes", "ED25519", "", true, sgOtherBytes, false,
         "assinatura inválida"},
        {"signed by another key", "ED25519", "", true, sgOtherKey, false, "assinatura inválida"},
        {"truncated signature", "RSA", "", true, sgTruncated, false, "assinatura inválida"},
        {"empty signature", "RSA", "", true, sgEmpty, false, "assinatura não encontrada"},
        {"no signature file", "RSA", "", true, sgMissing, false, "assinatura não encontrada"},
        {"no key file", "RSA", "", false, sgGood, false, "chave pública não encontrada"},
        {"key file that is no PEM key", "RSA", "não é uma chave", true, sgGood, false,
         "não é uma chave PEM válida"},
        {"RSA below 2048 bits", "RSA1024", "", true, sgGood, false, "menos de 2048 bits"},
        {"EC keys are not taken", "EC", "", true, sgGood, false, "tipo de chave"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        const fs::path key = home / "chave.pem", signature = home / "programa.exe.sig";
        std::error_code ec;
        fs::remove(key, ec);
        fs::remove(signature, ec);
        if (c.KeyFile)
            WriteWhole(key, c.KeyText.empty() ? PublicPem(KeyOf(c.Kind)) : c.KeyText);
        const TKey& signer = c.Signature == sgOtherKey ? NewKey("ED25519") : KeyOf(c.Kind);
        std::string bytes = Sign(signer, c.Signature == sgOtherBytes ? content + "x" : content);
        if (c.Signature == sgTruncated)
            bytes.resize(bytes.size() - 1);
        if (c.Signature == sgEmpty)
            bytes.clear();
        if (c.Signature != sgMissing)
            WriteWhole(signature, bytes);

        const auto result = TUpdaterSignature::Verify(file, signature, key);
        EXPECT_EQ(result.Valid, c.Valid);
        EXPECT_NE(result.Reason.find(c.Reason), std::string::npos) << result.Reason;
        EXPECT_EQ(result.Reason.empty(), c.Valid);
    }
    EXPECT_FALSE(TUpdaterSignature::Verify(file, home / "x.sig", "").Valid);
    EXPECT_NE(TUpdaterSignature::Verify(file, home / "x.sig", "").Reason.find("UpdaterPublicKey"),
              std::string::npos);
    fs::remove_all(home);
}

// ---------------------------------------------------------------------------------------------

class GuardianTest : public ::testing::Test {
protected:
    void SetUp() override {
        test_database::PrepareEnvironment();
        static int sequence = 0;
        FHome = fs::temp_directory_path() /
                ("torvane-guardian-" + std::to_string(::getpid()) + "-" + std::to_string(++sequence));
        fs::remove_all(FHome);
        fs::create_directories(FHome);
        FHomeVar.Set(FHome.string());
        FAgentDirVar.Set(FHome.string());
        // Short interval 50 ms, long 5 s, service waits 20 and 50 ms.
        FScaleVar.Set(std::string("0.01"));
        WriteWhole(FHome / "Brisden/Utilitarios/path.ini",
                   "[SISTEMA]\nIP=127.0.0.1\nPORTA=" + std::to_string(FAgent.Port()) + "\n");

        auto& settings = Settings();
        FSaved = {settings.WatchedUpdateService, settings.UpdaterExecutable,
                  settings.UpdaterPublicKey,     settings.DailyPasswordLibrary(),
                  settings.AgentHashText(),      settings.AgentHashPositions()};
        FSavedShowLogs = settings.ShowLogs;
        settings.WatchedUpdateService = UpdateService;
        settings.UpdaterExecutable = Updater;
        settings.UpdaterPublicKey = "chaves/atualizador.pem";
        settings.ShowLogs = true;
        settings.SetMakerSettings("", "ABCDEFGHIJKLMNOPQRS", "1,3,10,20,30,40");
        TKvServer::clear();
        TLibFunctions::Clear();
        // The first log line of a process loads the database engine and makes the day's log
        // database, which takes seconds: done here, so that the timings below are the
        // Guardian's.
        TLibFunctions::PrintLogs(Tlogs{"[GuardianTest]", "início"}, true);

        FServices = std::make_shared<TFakeServices>(Exe());
        TLibFunctions::SetServiceControl(FServices);
        TLibFunctions::SetMemoOutput([this](const std::string& ALine) {
            std::lock_guard lock(FMemoLock);
            FMemo += ALine + "\n";
        });
    }

    void TearDown() override {
        FServices->Hold(false);
        THorseGuardian::finalize();
        TLibFunctions::SetMemoOutput(nullptr);
        TLibFunctions::SetServiceControl(nullptr);
        auto& settings = Settings();
        settings.WatchedUpdateService = FSaved[0];
        settings.UpdaterExecutable = FSaved[1];
        settings.UpdaterPublicKey = FSaved[2];
        settings.SetMakerSettings(FSaved[3], FSaved[4], FSaved[5]);
        settings.ShowLogs = FSavedShowLogs;
        TKvServer::clear();
        TLibFunctions::Clear();
        std::error_code ec;
        TLibFunctions::FlushLogs();  // the lines logged into the folder go first
        fs::remove_all(FHome, ec);
    }

    fs::path Exe() const { return FHome / Updater; }

    std::string Memo() {
        std::lock_guard lock(FMemoLock);
        return FMemo;
    }
    bool WaitMemo(const std::string& AText, std::chrono::milliseconds ALimit = 3000ms) {
        const auto until = TClock::now() + ALimit;
        while (TClock::now() < until) {
            if (Memo().find(AText) != std::string::npos)
                return true;
            std::this_thread::sleep_for(5ms);
        }
        return false;
    }

    // The installed updater: old bytes, dated 2000, mode rwxr-x---.
    void InstallOldUpdater() {
        WriteWhole(Exe(), "atualizador antigo");
        fs::permissions(Exe(), fs::perms::owner_all | fs::perms::group_read |
                                   fs::perms::group_exec);
        SetLocalMTime(Exe(), 2000);
    }

    TStandInAgent FAgent;
    fs::path FHome;
    TEnvVar FHomeVar{"TORVANE_HOME"}, FAgentDirVar{"TORVANE_AGENT_DIR"},
        FScaleVar{"TORVANE_TEST_GUARDIAN_SCALE"};
    std::vector<std::string> FSaved;
    bool FSavedShowLogs = false;
    std::shared_ptr<TFakeServices> FServices;
    std::mutex FMemoLock;
    std::string FMemo;
};

TEST_F(GuardianTest, AServiceNotRunningIsStartedWithinTheShortInterval) {
    struct TCase {
        int State;
        bool Started;
    } cases[] = {{1, true}, {-1, true}, {3, true}, {4, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.State);
        {
            std::lock_guard lock(FMemoLock);
            FMemo.clear();
        }
        FServices = std::make_shared<TFakeServices>(Exe());
        TLibFunctions::SetServiceControl(FServices);
        FServices->SetState(UpdateService, c.State);
        const auto armed = TClock::now();
        THorseGuardian::doStartGuardian();
        ASSERT_TRUE(FServices->WaitFor("status", 1));
        const std::string line = std::string("[THorseGuardian.onGuardian:001] Service Started: ") +
                                 UpdateService + " Status: " + std::to_string(c.State) + " ";
        if (c.Started) {
            ASSERT_TRUE(FServices->WaitFor("start", 1));
            const auto started = FServices->Calls("start")[0];
            EXPECT_EQ(started.Service, UpdateService);
            EXPECT_LT(started.At - armed, 1000ms) << "the first check follows 5000 ms (scaled)";
            EXPECT_TRUE(WaitMemo(line)) << Memo();
        } else {
            std::this_thread::sleep_for(200ms);
            EXPECT_TRUE(FServices->Calls("start").empty());
            EXPECT_EQ(Memo().find("onGuardian:001"), std::string::npos);
        }
        EXPECT_TRUE(FServices->Calls("stop").empty()) << "no newer updater: nothing stopped";
        THorseGuardian::doStopGuardian();
    }
}

TEST_F(GuardianTest, ANewerUpdaterIsSwappedOnlyWithAValidSignature) {
    const std::string fresh = "#!/bin/sh\necho atualizador novo\n";
    const std::string remote = "\\PADRAO\\Vuvivova\\TorvaneContabilUpdate.exe";
    enum TKeySetting { ksKey, ksOtherKey, ksNone, ksMissingFile };
    struct TCase {
        const char* Name;
        std::string Kind;
        std::optional<std::string> SignedBytes;  // no value: no signature in the repository
        TKeySetting Key;
        bool Swapped;
        const char* Reason;
    } cases[] = {
        {"RSA signature", "RSA", fresh, ksKey, true, ""},
        {"Ed25519 signature", "ED25519", fresh, ksKey, true, ""},
        {"signature of other bytes", "ED25519", fresh + "x", ksKey, false,
         "assinatura inválida"},
        {"signature under another key", "ED25519", fresh, ksOtherKey, false,
         "assinatura inválida"},
        {"no signature in the repository", "RSA", std::nullopt, ksKey, false,
         "não encontrada no repositório"},
        {"no key configured", "RSA", fresh, ksNone, false, "nenhuma chave pública configurada"},
        {"key file missing", "RSA", fresh, ksMissingFile, false, "chave pública não encontrada"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        FAgent.Reset();
        {
            std::lock_guard lock(FMemoLock);
            FMemo.clear();
        }
        FServices = std::make_shared<TFakeServices>(Exe());
        TLibFunctions::SetServiceControl(FServices);
        FServices->SetState(UpdateService, 4);
        InstallOldUpdater();
        std::error_code ec;
        fs::remove_all(FHome / "chaves", ec);
        Settings().UpdaterPublicKey = c.Key == ksNone ? "" : "chaves/atualizador.pem";
        if (c.Key == ksKey)
            WriteWhole(FHome / "chaves/atualizador.pem", PublicPem(KeyOf(c.Kind)));
        if (c.Key == ksOtherKey)
            WriteWhole(FHome / "chaves/atualizador.pem", PublicPem(NewKey(c.Kind)));
        FAgent.Offer(remote, fresh);
        if (c.SignedBytes)
            FAgent.Offer(remote + ".sig", Sign(KeyOf(c.Kind), *c.SignedBytes));

        THorseGuardian::doStartGuardian();
        ASSERT_TRUE(FServices->WaitFor("status", 1));
        if (c.Swapped) {
            ASSERT_TRUE(FServices->WaitFor("start", 1));
            ASSERT_TRUE(FServices->WaitFor("status", 2)) << "the next check follows closely";
            const auto calls = FServices->Calls();
            ASSERT_GE(calls.size(), 4u);
            EXPECT_EQ(calls[1].What, "stop");
            EXPECT_EQ(calls[1].Service, UpdateService);
            EXPECT_EQ(calls[1].Executable, "atualizador antigo") << "stopped before the swap";
            EXPECT_EQ(calls[2].What, "start");
            EXPECT_EQ(calls[2].Executable, fresh) << "started after the swap";
            EXPECT_EQ(calls[3].What, "status");
            EXPECT_LT(calls[3].At - calls[2].At, 1000ms) << "short interval after a swap";
            EXPECT_EQ(ReadWhole(Exe()), fresh);
            EXPECT_EQ(fs::status(Exe()).permissions(),
                      fs::perms::owner_all | fs::perms::group_read | fs::perms::group_exec)
                << "the new updater runs as the old one did";
            // The swapped copy is current: the next check downloads nothing.
            std::this_thread::sleep_for(100ms);
            EXPECT_EQ(FServices->Calls("stop").size(), 1u);
        } else {
            ASSERT_TRUE(WaitMemo("não instalado: ")) << Memo();
            EXPECT_NE(Memo().find(std::string("[THorseGuardian.onGuardian] Atualizador ") +
                                  Updater + " baixado não instalado: "),
                      std::string::npos)
                << Memo();
            EXPECT_NE(Memo().find(c.Reason), std::string::npos) << Memo();
            std::this_thread::sleep_for(300ms);
            EXPECT_EQ(FServices->Calls().size(), 1u)
                << "service untouched, and the next check waits the long interval";
            EXPECT_EQ(ReadWhole(Exe()), "atualizador antigo");
        }
        for (const char* suffix : {".new", ".old", ".sig"})
            EXPECT_FALSE(fs::exists(Exe().string() + suffix)) << suffix;
        THorseGuardian::doStopGuardian();
        FServices->Hold(false);
    }
}

TEST_F(GuardianTest, AStopHoldsUntilTheNextStartAlsoDuringACheck) {
    // Long interval 500 ms, so that a stop that did not hold would show within the test.
    FScaleVar.Set(std::string("0.001"));
    FServices->SetState(UpdateService, 4);

    THorseGuardian::doStartGuardian();
    ASSERT_TRUE(FServices->WaitFor("status", 2)) << "checks repeat while started";
    THorseGuardian::doStopGuardian();
    std::this_thread::sleep_for(50ms);
    const size_t afterStop = FServices->Calls("status").size();
    std::this_thread::sleep_for(700ms);
    EXPECT_EQ(FServices->Calls("status").size(), afterStop) << "stopped: no further checks";

    // A stop while a check runs is not undone by the end of that check.
    FServices->Hold(true);
    THorseGuardian::doStartGuardian();
    ASSERT_TRUE(FServices->WaitFor("status", afterStop + 1));
    THorseGuardian::doStopGuardian();
    FServices->Hold(false);
    std::this_thread::sleep_for(700ms);
    EXPECT_EQ(FServices->Calls("status").size(), afterStop + 1);

    const auto restarted = TClock::now();
    THorseGuardian::doStartGuardian();
    ASSERT_TRUE(FServices->WaitFor("status", afterStop + 2));
    EXPECT_LT(FServices->Calls("status").back().At - restarted, 300ms);
}

TEST_F(GuardianTest, NeverStartedMeansNoCheckAndFinalizeEndsTheScheduler) {
    FServices->SetState(UpdateService, 1);
    std::this_thread::sleep_for(200ms);
    EXPECT_TRUE(FServices->Calls().empty()) << "stopped until started";

    THorseGuardian::doStartGuardian();
    ASSERT_TRUE(FServices->WaitFor("start", 1));
    // The Guardian is armed again (long interval); finalize must not wait for it.
    const auto before = TClock::now();
    THorseGuardian::finalize();
    EXPECT_LT(TClock::now() - before, 1000ms);
    const size_t calls = FServices->Calls().size();
    std::this_thread::sleep_for(100ms);
    EXPECT_EQ(FServices->Calls().size(), calls);
}

}  // namespace guardian_tests
