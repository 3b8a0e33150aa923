#include <gtest/gtest.h>

#include "../support/Files.hpp"
#include "../support/ScopedEnv.hpp"
#include "../support/LogDatabase.hpp"
#include "../support/Ports.hpp"
#include <arpa/inet.h>
#include <httplib.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <map>
#include <mutex>
#include <optional>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "framework/Base64.hpp"
#include "framework/ClientData.hpp"
#include "framework/Digests.hpp"
#include "framework/Logs.hpp"
#include "framework/SystemConfig.hpp"
#include "server/core/KvServer.hpp"

namespace fs = std::filesystem;

namespace KvServerTestDetail {

const std::string AgentBase = "/datasnap/rest/TKvClienteServer/";

// The local agent (and the machine-check endpoint) of the tests: canned answers by request
// target, everything else 404 with an empty body; records every request.
class TStandInAgent {
public:
    struct TSeen {
        std::string Method, Target, Body;
        httplib::Headers Headers;
        std::string Header(const std::string& AName) const {
            auto found = Headers.find(AName);
            return found == Headers.end() ? "<none>" : found->second;
        }
    };

    TStandInAgent() {
        auto serve = [this](const httplib::Request& req, httplib::Response& res) {
            std::lock_guard lock(FLock);
            FSeen.push_back({req.method, req.target, req.body, req.headers});
            auto canned = FCanned.find(req.target);
            if (canned == FCanned.end()) {
                res.status = 404;
                return;
            }
            res.status = canned->second.first;
            res.set_content(canned->second.second, "application/json");
        };
        FServer.Get(".*", serve);
        FServer.Post(".*", serve);
        FPort = FServer.bind_to_any_port("127.0.0.1");
        FThread = std::thread([this] { FServer.listen_after_bind(); });
        while (!FServer.is_running()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }

    ~TStandInAgent() {
        FServer.stop();
        FThread.join();
    }

    int Port() const { return FPort; }

    // AMethodPath as the program asks it, without the agent's base and the final "/".
    void AnswerAgent(const std::string& AMethodPath, const std::string& ABody) {
        Answer(AgentBase + AMethodPath + "/", ABody);
    }
    void Answer(const std::string& ATarget, const std::string& ABody, int AStatus = 200) {
        std::lock_guard lock(FLock);
        FCanned[ATarget] = {AStatus, ABody};
    }
    void Reset() {
        std::lock_guard lock(FLock);
        FCanned.clear();
        FSeen.clear();
    }
    std::vector<TSeen> Seen() {
        std::lock_guard lock(FLock);
        return FSeen;
    }

private:
    httplib::Server FServer;
    std::thread FThread;
    int FPort = 0;
    std::mutex FLock;
    std::map<std::string, std::pair<int, std::string>> FCanned;
    std::vector<TSeen> FSeen;
};

using test_files::ReadWhole;
using test_files::WriteWhole;
using test_files::SetLocalMTime;
using test_files::Result;
using test_files::Hex;

std::tm LocalMTime(const fs::path& AFile) {
    struct stat status {};
    ::stat(AFile.c_str(), &status);
    std::tm local{};
    ::localtime_r(&status.st_mtim.tv_sec, &local);
    return local;
}

// Names in AFolder that start with AStem + ".new" (the new copy and the download's own files).
std::vector<std::string> NewCopies(const fs::path& AFolder, const std::string& AStem) {
    std::vector<std::string> names;
    std::error_code ec;
    for (const auto& entry : fs::directory_iterator(AFolder, ec)) {
        const std::string name = entry.path().filename().string();
        if (name.rfind(AStem + ".new", 0) == 0)
            names.push_back(name);
    }
    return names;
}

// A port nobody listens on.
int ClosedPort() { return test_ports::FreePort(); }

using TEnvVar = testing_support::TScopedEnv;

}  // namespace KvServerTestDetail

namespace kv_server_tests {

using namespace KvServerTestDetail;

TEST(KvServerAnswers, ResultsAreCutOutByPosition) {
    struct TCase {
        const char* Answer;
        const char* String;
        const char* Numeric;
        const char* Data;
    } cases[] = {
        {R"({"result":["abc"]})", "abc", "\"abc\"", "b"},
        {R"({"result":[" a b "]})", "a b", "\" a b \"", "a b"},
        {R"({"result":[12]})", "", "12", ""},
        {R"({"result":[ 7 ]})", "7", "7", ""},
        {R"({"result":[""]})", "", "\"\"", ""},
        {R"({"result":[["QUJD"]]})", "\"QUJD\"", "[\"QUJD\"]", "QUJD"},
        {"curto", "", "", ""},
        {"", "", "", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Answer);
        EXPECT_EQ(TKvServer::StringResult(c.Answer), c.String);
        EXPECT_EQ(TKvServer::NumericResult(c.Answer), c.Numeric);
        EXPECT_EQ(TKvServer::DataResult(c.Answer), c.Data);
    }
}

TEST(KvServerAnswers, EncodedPathTextRoundTrip) {
    struct TCase {
        std::string Text;
        const char* Encoded;  // nullptr: only the round trip is checked
    } cases[] = {
        {"", ""},
        {"???", "Pz8!kv!"},
        {"\xFF\xFF\xFF", "!kv!!kv!!kv!!kv!"},
        {"\\PADRAO\\FB3\\fbclient3.dll", "XFBBRFJBT1xGQjNcZmJjbGllbnQzLmRsbA=="},
        {"Razão Social/Ltda. ü?>", nullptr},
        {std::string(200, 'x') + "/?", nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Text);
        const std::string encoded = TKvServer::EncodeText(c.Text);
        if (c.Encoded) {
            EXPECT_EQ(encoded, c.Encoded);
        }
        EXPECT_EQ(encoded.find('/'), std::string::npos);
        EXPECT_EQ(encoded.find('\n'), std::string::npos);
        EXPECT_EQ(TKvServer::DecodeText(encoded), c.Text);
    }
    EXPECT_THROW(TKvServer::DecodeText("não é base64"), std::invalid_argument);
}

class KvServerTest : public ::testing::Test {
protected:
    void SetUp() override {
        test_database::PrepareEnvironment();
        static int sequence = 0;
        FHome = fs::temp_directory_path() /
                ("torvane-kv-" + std::to_string(::getpid()) + "-" + std::to_string(++sequence));
        fs::remove_all(FHome);
        FAgentDir = FHome / "agente";
        fs::create_directories(FAgentDir);
        FHomeVar.Set(FHome.string());
        FAgentDirVar.Set(FAgentDir.string());
        FMarkerVar.Set((FHome / "KV.INI").string());
        FCheckVar.Unset();
        WritePathIni(FAgent.Port());

        auto& settings = Settings();
        FSaved[0] = settings.DailyPasswordLibrary();
        FSaved[1] = settings.AgentHashText();
        FSaved[2] = settings.AgentHashPositions();
        FSavedCustomPath = settings.CustomPath;
        FSavedShowLogs = settings.ShowLogs;
        settings.SetMakerSettings("", "ABCDEFGHIJKLMNOPQRS", "1,3,10,20,30,40");
        settings.CustomPath.clear();
        settings.ShowLogs = true;
        TKvServer::clear();
        TLibFunctions::Clear();
    }

    void TearDown() override {
        auto& settings = Settings();
        settings.SetMakerSettings(FSaved[0], FSaved[1], FSaved[2]);
        settings.CustomPath = FSavedCustomPath;
        settings.ShowLogs = FSavedShowLogs;
        TKvServer::clear();
        TLibFunctions::Clear();
        std::error_code ec;
        TLibFunctions::FlushLogs();  // the lines logged into the folder go first
        fs::remove_all(FHome, ec);
    }

    void WritePathIni(int APort) {
        WriteWhole(FHome / "Brisden/Utilitarios/path.ini",
                   "[SISTEMA]\nIP=127.0.0.1\nPORTA=" + std::to_string(APort) + "\n");
    }

    void WriteConfig(const std::optional<std::string>& AText) {
        TKvServer::clear();
        std::error_code ec;
        fs::remove(FAgentDir / "ZoZUredidu.ini", ec);
        if (AText)
            WriteWhole(FAgentDir / "ZoZUredidu.ini", *AText);
    }

    std::string LogText() {
        return log_database::ReadText(FHome / "log" / TLibFunctions::DefaultLogFileName());
    }

    TStandInAgent FAgent;
    fs::path FHome, FAgentDir;
    TEnvVar FHomeVar{"TORVANE_HOME"}, FAgentDirVar{"TORVANE_AGENT_DIR"},
        FMarkerVar{"TORVANE_MAKER_MARKER"}, FCheckVar{"TORVANE_MACHINE_CHECK_URL"};
    std::string FSaved[3];
    std::string FSavedCustomPath;
    bool FSavedShowLogs = false;
};

TEST_F(KvServerTest, EntityCodeFromTheFileOrFromTheAgent) {
    struct TCase {
        std::optional<std::string> File;
        const char* AgentAnswer;  // nullptr: the agent has no answer
        int Expected;
        bool AgentAsked;
    } cases[] = {
        {"[SERVIDOR]\nENT_CODIGO=12\n", nullptr, 12, false},
        {"x\r\nent_codigo = 7\r\nENT_CODIGO=9\r\n", nullptr, 7, false},
        {"ENT_CODIGO=0\n", R"({"result":[ 34 ]})", 34, true},
        {"ENT_CODIGO=12abc\n", R"({"result":[35]})", 35, true},
        {std::nullopt, R"({"result":[5]})", 5, true},
        {"REPOSITORIO=/repo\n", R"({"result":["x"]})", 0, true},
        {std::nullopt, nullptr, 0, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.File.value_or("<no file>"));
        FAgent.Reset();
        WriteConfig(c.File);
        if (c.AgentAnswer)
            FAgent.AnswerAgent("getCodigoEntidade", c.AgentAnswer);
        EXPECT_EQ(TKvServer::getCodigoEntidade(), c.Expected);
        const auto seen = FAgent.Seen();
        ASSERT_EQ(seen.size(), c.AgentAsked ? 1u : 0u);
        if (c.AgentAsked) {
            EXPECT_EQ(seen[0].Method, "GET");
            EXPECT_EQ(seen[0].Target, AgentBase + "getCodigoEntidade/");
        }
    }
}

TEST_F(KvServerTest, AgentCallsCarryTheSystemNameAndTheTimePasswordNeverLogged) {
    FAgent.AnswerAgent("getCodigoEntidade", R"({"result":[1]})");
    ASSERT_EQ(TKvServer::getCodigoEntidade(), 1);
    // A failing update logs its reason.
    EXPECT_FALSE(TKvServer::UpdateFile("PADRAO\\FB3\\x.dll", (FHome / "x.dll").string(), false,
                                       TTypeFile::tfNone, true));

    const auto seen = FAgent.Seen();
    ASSERT_GE(seen.size(), 2u);
    const std::string log = LogText();
    for (const auto& request : seen) {
        const std::string header = request.Header("Authorization");
        ASSERT_EQ(header.rfind("Basic ", 0), 0u) << header;
        const std::string pair = TLibFunctions::DecodeBase64(header.substr(6));
        const size_t colon = pair.find(':');
        ASSERT_NE(colon, std::string::npos);
        EXPECT_EQ(pair.substr(0, colon), "TORVANE_CONTABIL");
        const std::string password = pair.substr(colon + 1);
        EXPECT_EQ(password.size(), 47u) << "32 digest digits and 15 of the moment";
        EXPECT_EQ(log.find(password), std::string::npos);
    }
}

TEST_F(KvServerTest, RepositoryAndTheCopyOfTheFile) {
    EXPECT_EQ(TKvServer::pathRepositorio(), "") << "no file";
    WriteWhole(FAgentDir / "ZoZUredidu.ini", "[A]\nREPOSITORIO = \\\\srv\\repo\\\n");
    EXPECT_EQ(TKvServer::pathRepositorio(), "") << "a file missing at first use stays missing";
    TKvServer::clear();
    EXPECT_EQ(TKvServer::pathRepositorio(), "\\\\srv\\repo\\");
}

TEST_F(KvServerTest, DatabaseStringAndVersion) {
    const std::string embedded = (FHome / "TORVANE_CONTABIL.FDB").string();
    struct TCase {
        std::optional<std::string> File;
        std::string CustomBefore;
        bool CustomPath;
        std::string String;
        int Version;
        std::string CustomAfter;
    } cases[] = {
        {std::nullopt, "", false, embedded, 3, ""},
        {"2=outro/3050:/db/outro.fdb\n", "", false, embedded, 3, ""},
        {"1=srv/3050:C:\\DB\\X.FDB|5\n", "", false, "srv/3050:C:\\DB\\X.FDB", 5,
         "srv/3050:C:\\DB\\X.FDB|5"},
        {"[S]\n1=srv/3050:/db/x.fdb|3\n", "", false, "srv/3050:/db/x.fdb", 3,
         "srv/3050:/db/x.fdb|3"},
        {"1=srv/3050:/db/x.fdb\n", "", false, "srv/3050:/db/x.fdb", 2, "srv/3050:/db/x.fdb"},
        {"1=srv/3050:/db/x.fdb|x\n", "", false, "srv/3050:/db/x.fdb", 2,
         "srv/3050:/db/x.fdb|x"},
        {"1= srv/3050:/db/x.fdb | 3 \n", "", false, "srv/3050:/db/x.fdb", 3,
         "srv/3050:/db/x.fdb | 3"},
        {"1=srv/3050:/db/x.fdb|5\n", "meu/3050:/db/meu.fdb|3", false, "srv/3050:/db/x.fdb", 5,
         "meu/3050:/db/meu.fdb|3"},
        {"1=srv/3050:/db/x.fdb|5\n", "meu/3050:/db/meu.fdb|3", true, "meu/3050:/db/meu.fdb", 3,
         "meu/3050:/db/meu.fdb|3"},
        {std::nullopt, "", true, embedded, 3, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.File.value_or("<no file>") + " / " + c.CustomBefore +
                     (c.CustomPath ? " custom" : ""));
        WriteConfig(c.File);
        Settings().CustomPath = c.CustomBefore;
        TKvServer::pathDatabase(c.CustomPath);
        EXPECT_EQ(TKvServer::DatabaseString(), c.String);
        EXPECT_EQ(TKvServer::DatabaseVersion(), c.Version);
        EXPECT_EQ(Settings().CustomPath, c.CustomAfter);
    }
    EXPECT_TRUE(FAgent.Seen().empty()) << "the database string never asks the agent";
}

TEST_F(KvServerTest, UpdateFileDownloadsInPartsAndVerifies) {
    const std::string content = std::string("conteúdo\0\x01\xFF binário ", 20) + "fim";
    const std::string remote = "\\PADRAO\\FB3\\fbclient3.dll";
    const std::string encoded = TKvServer::EncodeText(remote);
    const std::string hex = Hex(content);
    const size_t cut1 = hex.size() / 3 / 2 * 2, cut2 = cut1 * 2;
    // The second chunk comes without the result frame, as some agents send it.
    const std::vector<std::string> goodParts = {Result(hex.substr(0, cut1)),
                                                hex.substr(cut1, cut2 - cut1),
                                                Result(hex.substr(cut2))};
    const std::string rightMd5 = TLibFunctions::Md5(content);

    enum TLocal { lcNone, lcOld, lcNewer };
    struct TCase {
        const char* Name;
        std::string ServerPath;
        std::string LocalName;  // inside the program folder, or an absolute path
        TLocal Local;
        bool Verify;
        std::string Properties;  // the whole answer of PropertsFile
        std::vector<std::string> Parts;
        std::string Md5;
        bool Expected;
        bool Replaced;
        bool AgentAsked;
    } cases[] = {
        {"missing local file", "PADRAO\\FB3\\fbclient3.dll", "fbclient3.dll", lcNone, false,
         Result("20240131123045|3"), goodParts, rightMd5, true, true, true},
        {"doubled backslashes", "PADRAO\\\\FB3\\\\fbclient3.dll", "sub/fbclient3.dll", lcNone,
         false, "\"20240131123045;3\"", goodParts, rightMd5, true, true, true},
        {"slashes and a leading backslash", "\\PADRAO/FB3/fbclient3.dll", "fbclient3.dll",
         lcOld, true, Result("20240131123045|3"), goodParts, rightMd5, true, true, true},
        {"wrong MD5 keeps the old file", "PADRAO\\FB3\\fbclient3.dll", "fbclient3.dll", lcOld,
         true, Result("20240131123045|3"), goodParts, "0123456789ABCDEF0123456789ABCDEF", false,
         false, true},
        {"fewer parts than the file", "PADRAO\\FB3\\fbclient3.dll", "fbclient3.dll", lcOld,
         true, Result("20240131123045|2"), goodParts, rightMd5, false, false, true},
        {"a part that is no hex", "PADRAO\\FB3\\fbclient3.dll", "fbclient3.dll", lcNone, false,
         Result("20240131123045|3"), {goodParts[0], Result("ZZ"), goodParts[2]}, rightMd5,
         false, false, true},
        {"date check off keeps an existing file", "PADRAO\\FB3\\fbclient3.dll",
         "fbclient3.dll", lcOld, false, Result("20240131123045|3"), goodParts, rightMd5, false,
         false, false},
        {"newer local file stays", "PADRAO\\FB3\\fbclient3.dll", "fbclient3.dll", lcNewer, true,
         Result("20240131123045|3"), goodParts, rightMd5, false, false, true},
        {"13-character properties: not in the repository", "PADRAO\\FB3\\fbclient3.dll",
         "fbclient3.dll", lcNone, false, Result("2024013112304"), goodParts, rightMd5, false,
         false, true},
        {"folder path", "PADRAO\\FB3\\", "fbclient3.dll", lcNone, false,
         Result("20240131123045|3"), goodParts, rightMd5, false, false, false},
        {"outside the program folder", "PADRAO\\FB3\\fbclient3.dll",
         (FHome.parent_path() / ("fora-" + std::to_string(::getpid()) + ".dll")).string(),
         lcNone, false, Result("20240131123045|3"), goodParts, rightMd5, false, false, false},
        {"climbing out of the program folder", "PADRAO\\FB3\\fbclient3.dll",
         "sub/../../fora.dll", lcNone, false, Result("20240131123045|3"), goodParts, rightMd5,
         false, false, false},
        {"executables are not verified here", "PADRAO\\FB3\\fbclient3.dll", "Atualizador.EXE",
         lcNone, false, Result("20240131123045|3"), goodParts, rightMd5, false, false, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        FAgent.Reset();
        FAgent.AnswerAgent("Md5Arquivo/" + encoded, Result(c.Md5));
        FAgent.AnswerAgent("PropertsFile/" + encoded, c.Properties);
        for (size_t i = 0; i < c.Parts.size(); ++i)
            FAgent.AnswerAgent("GetFile/" + std::to_string(i + 1) + "/" + encoded, c.Parts[i]);

        const fs::path local = fs::path(c.LocalName).is_absolute()
                                   ? fs::path(c.LocalName)
                                   : (FHome / c.LocalName).lexically_normal();
        std::error_code ec;
        fs::remove(local, ec);
        if (c.Local != lcNone) {
            WriteWhole(local, "versão antiga");
            SetLocalMTime(local, c.Local == lcOld ? 2000 : 2100);
        }

        EXPECT_EQ(TKvServer::UpdateFile(c.ServerPath, local.string(), c.Verify, TTypeFile::tfNone,
                                        true),
                  c.Expected);

        if (c.Replaced) {
            EXPECT_EQ(ReadWhole(local), content);
            const std::tm date = LocalMTime(local);
            EXPECT_EQ(date.tm_year + 1900, 2024);
            EXPECT_EQ(date.tm_mon + 1, 1);
            EXPECT_EQ(date.tm_mday, 31);
            EXPECT_EQ(date.tm_hour, 12);
            EXPECT_EQ(date.tm_min, 30);
            EXPECT_EQ(date.tm_sec, 45);
        } else if (c.Local != lcNone) {
            EXPECT_EQ(ReadWhole(local), "versão antiga");
        } else {
            EXPECT_FALSE(fs::exists(local));
        }
        EXPECT_TRUE(NewCopies(local.parent_path(), local.filename().string()).empty());
        const auto seen = FAgent.Seen();
        EXPECT_EQ(!seen.empty(), c.AgentAsked);
        for (const auto& request : seen) {
            EXPECT_NE(request.Target.find(encoded + "/"), std::string::npos) << request.Target;
            EXPECT_EQ(request.Method, "GET");
        }
        fs::remove(local, ec);
    }
    EXPECT_NE(LogText().find("Arquivo não encontrado no servidor!"), std::string::npos);
}

TEST_F(KvServerTest, AgentFailures) {
    struct TCase {
        const char* Name;
        int Port;  // -1: no path.ini
        bool PasswordSettings;
        bool EntityCodeThrows;
    } cases[] = {
        {"agent not listening", 0, true, true},
        {"no password settings", FAgent.Port(), false, true},
        {"no agent address", -1, true, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        FAgent.Reset();
        FAgent.AnswerAgent("getCodigoEntidade", R"({"result":[9]})");
        std::error_code ec;
        fs::remove(FHome / "Brisden/Utilitarios/path.ini", ec);
        if (c.Port >= 0)
            WritePathIni(c.Port > 0 ? c.Port : ClosedPort());
        if (!c.PasswordSettings)
            Settings().SetMakerSettings("", "", "");
        TLibFunctions::Clear();

        EXPECT_FALSE(TKvServer::UpdateFile("PADRAO\\FB3\\x.dll", (FHome / "x.dll").string(), false,
                                           TTypeFile::tfNone, true));
        EXPECT_NE(LogText().find("Failed to initialize connection to the kvCliente server"),
                  std::string::npos);
        if (c.EntityCodeThrows) {
            EXPECT_THROW(TKvServer::getCodigoEntidade(), std::exception);
        } else {
            EXPECT_EQ(TKvServer::getCodigoEntidade(), 0);
        }
        EXPECT_TRUE(FAgent.Seen().empty());
        Settings().SetMakerSettings("", "ABCDEFGHIJKLMNOPQRS", "1,3,10,20,30,40");
    }
}

TEST_F(KvServerTest, MakerMachineCheck) {
    struct TCase {
        const char* Name;
        bool Marker;
        bool Address;
        int Status;
        bool Expected;
    } cases[] = {
        {"no marker", false, true, 200, false},
        {"no endpoint configured", true, false, 200, false},
        {"endpoint says yes", true, true, 200, true},
        {"endpoint says no", true, true, 404, false},
        {"endpoint fails", true, true, 500, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        FAgent.Reset();
        FAgent.Answer("/checkMaquina", "{}", c.Status);
        std::error_code ec;
        fs::remove(FHome / "KV.INI", ec);
        if (c.Marker)
            WriteWhole(FHome / "KV.INI", "");
        if (c.Address)
            FCheckVar.Set("http://127.0.0.1:" + std::to_string(FAgent.Port()));
        else
            FCheckVar.Unset();

        EXPECT_EQ(TKvServer::IsMaquinaBrisden(), c.Expected);
        const auto seen = FAgent.Seen();
        ASSERT_EQ(seen.size(), c.Marker && c.Address ? 1u : 0u);
        if (!seen.empty()) {
            EXPECT_EQ(seen[0].Method, "POST");
            EXPECT_EQ(seen[0].Target, "/checkMaquina");
            EXPECT_EQ(seen[0].Header("Content-Type"), "application/json");
            EXPECT_EQ(seen[0].Header("Accept"), "*/*");
            EXPECT_EQ(seen[0].Body, "{\"hostname\":\"" + TLibFunctions::GetComputerName() +
                                        "\", \"volume\":\"" + TLibFunctions::GetVolumeSerial() +
                                        "\"}");
        }
    }
}

TEST_F(KvServerTest, SourceDataAndPersonRecord) {
    const std::string packet = "<DATAPACKET Version=\"2.0\"/>";
    FAgent.AnswerAgent("GetDadosSource/" + TKvServer::EncodeText("credores"),
                       "{\"result\":[[\"" + TKvServer::EncodeText(packet) + "\"]]}");
    EXPECT_EQ(TKvServer::GetSourceData("credores"), packet);

    TKvServer::PostCredor("joão", "{\"cnpj\":\"1/2\"}");
    const auto seen = FAgent.Seen();
    ASSERT_EQ(seen.size(), 2u);
    EXPECT_EQ(seen[1].Target, AgentBase + "postcredor/0/1/" + TKvServer::EncodeText("joão") + "/" +
                                  TKvServer::EncodeText("{\"cnpj\":\"1/2\"}") + "/");
}

}  // namespace kv_server_tests
