#include <gtest/gtest.h>

#include "../support/Files.hpp"
#include "../support/LogDatabase.hpp"
#include "../support/Ports.hpp"
#include "../support/ScopedEnv.hpp"
#include <httplib.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "framework/DataSet.hpp"
#include "framework/Logs.hpp"
#include "framework/SystemConfig.hpp"
#include "server/core/KvServer.hpp"

namespace fs = std::filesystem;

namespace kv_server_packet_tests {

const std::string AgentBase = "/datasnap/rest/TKvClienteServer/";

// The local agent of these tests: canned answers by request target (404 otherwise), and the
// targets asked.
class TPacketAgent {
public:
    TPacketAgent() {
        FServer.Get(".*", [this](const httplib::Request& req, httplib::Response& res) {
            std::lock_guard lock(FLock);
            FAsked.push_back(req.target);
            auto canned = FCanned.find(req.target);
            if (canned == FCanned.end()) {
                res.status = 404;
                return;
            }
            res.set_content(canned->second, "application/json");
        });
        FPort = FServer.bind_to_any_port("127.0.0.1");
        FThread = std::thread([this] { FServer.listen_after_bind(); });
        while (!FServer.is_running()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    ~TPacketAgent() {
        FServer.stop();
        FThread.join();
    }
    int Port() const { return FPort; }
    void Answer(const std::string& AMethodPath, const std::string& ABody) {
        std::lock_guard lock(FLock);
        FCanned[AgentBase + AMethodPath + "/"] = ABody;
    }
    std::vector<std::string> Asked() {
        std::lock_guard lock(FLock);
        return FAsked;
    }
    void Reset() {
        std::lock_guard lock(FLock);
        FCanned.clear();
        FAsked.clear();
    }

private:
    httplib::Server FServer;
    std::thread FThread;
    int FPort = 0;
    std::mutex FLock;
    std::map<std::string, std::string> FCanned;
    std::vector<std::string> FAsked;
};

// The agent's frame of a data result around AData.
std::string DataAnswer(const std::string& AData) { return "{\"result\":[[\"" + AData + "\"]]}"; }

// A person of the registry as the agent sends it: CP1252, with two phones.
const std::string PersonPacket =
    "<?xml version=\"1.0\" encoding=\"windows-1252\" standalone=\"yes\"?>"
    "<DATAPACKET Version=\"2.0\"><METADATA><FIELDS>"
    "<FIELD attrname=\"CPFCNPJ\" fieldtype=\"string\" WIDTH=\"18\"/>"
    "<FIELD attrname=\"NOME\" fieldtype=\"string\" WIDTH=\"100\"/>"
    "<FIELD attrname=\"DATA_NASCIMENTO\" fieldtype=\"date\"/>"
    "<FIELD attrname=\"TELEFONES\" fieldtype=\"nested\"><FIELDS>"
    "<FIELD attrname=\"FONE\" fieldtype=\"string\" WIDTH=\"15\"/>"
    "</FIELDS><PARAMS/></FIELD>"
    "</FIELDS><PARAMS/></METADATA><ROWDATA>"
    "<ROW CPFCNPJ=\"123.456.789-09\" NOME=\"Jo\xE3o Concei\xE7\xE3o\" DATA_NASCIMENTO=\"19800521\">"
    "<TELEFONES><ROW FONE=\"4833330000\"/><ROW FONE=\"48999990000\"/></TELEFONES></ROW>"
    "</ROWDATA></DATAPACKET>";

using TEnvVar = testing_support::TScopedEnv;


class KvServerPacketTest : public ::testing::Test {
protected:
    void SetUp() override {
        test_database::PrepareEnvironment();
        // A folder of its own per test: the day's log database stays open per folder.
        static int sequence = 0;
        FHome = fs::temp_directory_path() / ("torvane-kvpacket-" + std::to_string(::getpid()) +
                                             "-" + std::to_string(++sequence));
        fs::remove_all(FHome);
        fs::create_directories(FHome / "agente");
        FHomeVar.Set(FHome.string());
        FAgentDirVar.Set((FHome / "agente").string());
        WritePathIni(FAgent.Port());
        auto& settings = Settings();
        FSaved[0] = settings.DailyPasswordLibrary();
        FSaved[1] = settings.AgentHashText();
        FSaved[2] = settings.AgentHashPositions();
        FSavedShowLogs = settings.ShowLogs;
        settings.SetMakerSettings("", "ABCDEFGHIJKLMNOPQRS", "1,3,10,20,30,40");
        settings.ShowLogs = true;
        TKvServer::clear();
        TLibFunctions::Clear();
    }

    void TearDown() override {
        auto& settings = Settings();
        settings.SetMakerSettings(FSaved[0], FSaved[1], FSaved[2]);
        settings.ShowLogs = FSavedShowLogs;
        TKvServer::clear();
        TLibFunctions::Clear();
        std::error_code ec;
        TLibFunctions::FlushLogs();  // the lines logged into the folder go first
        fs::remove_all(FHome, ec);
    }

    void WritePathIni(int APort) {
        test_files::WriteWhole(FHome / "Brisden/Utilitarios/path.ini",
                               "[SISTEMA]\nIP=127.0.0.1\nPORTA=" + std::to_string(APort) + "\n");
        TLibFunctions::Clear();
    }

    std::string LogText() {
        return log_database::ReadText(FHome / "log" / TLibFunctions::DefaultLogFileName());
    }

    // A dataset with something in it, so that the lookups show they empty it.
    static TClientDataSet Filled() {
        TClientDataSet dataSet;
        dataSet.SetFieldDefs({{"ANTIGO", TFieldType::ftString, 10}});
        dataSet.Append({"linha"});
        return dataSet;
    }

    TPacketAgent FAgent;
    fs::path FHome;
    TEnvVar FHomeVar{"TORVANE_HOME"}, FAgentDirVar{"TORVANE_AGENT_DIR"};
    std::string FSaved[3];
    bool FSavedShowLogs = false;
};

TEST_F(KvServerPacketTest, PersonLookupLoadsThePersonWithItsPhones) {
    const std::string system = std::to_string(Settings().SystemCode);
    const std::string cnpj = "12345678909";
    for (bool inserting : {true, false}) {
        SCOPED_TRACE(inserting ? "inserting" : "editing");
        FAgent.Reset();
        const std::string path = "consultacredor/" + system + "/" + (inserting ? "1" : "0") +
                                 "/b64/" + TKvServer::EncodeText(cnpj);
        FAgent.Answer(path, DataAnswer(TKvServer::EncodeText(PersonPacket)));

        TClientDataSet person = Filled();
        TKvServer::ConsultaCredor(&person, inserting, cnpj);

        EXPECT_EQ(FAgent.Asked(), std::vector<std::string>{AgentBase + path + "/"});
        ASSERT_EQ(person.RecordCount(), 1);
        EXPECT_EQ(person.FieldIndex("ANTIGO"), -1);
        EXPECT_EQ(person.ValueByName("CPFCNPJ").AsString(), "123.456.789-09");
        EXPECT_EQ(person.ValueByName("NOME").AsString(), "João Conceição");
        EXPECT_EQ(person.ValueByName("DATA_NASCIMENTO").AsDateTime(),
                  TDateTime::Encode(1980, 5, 21));
        TClientDataSet& phones = person.NestedDataSetByName("TELEFONES");
        ASSERT_EQ(phones.RecordCount(), 2);
        EXPECT_EQ(phones.ValueByName("FONE").AsString(), "4833330000");
        phones.Next();
        EXPECT_EQ(phones.ValueByName("FONE").AsString(), "48999990000");
    }
}

TEST_F(KvServerPacketTest, AnswersWithoutAPacketAndFailures) {
    struct TCase {
        const char* Name;
        std::optional<std::string> Answer;  // nullopt: the agent is down
        const char* CredorError;            // nullptr: no error, the dataset left empty
        bool SourceResult;
    } cases[] = {
        {"no person", DataAnswer(""), nullptr, true},
        {"a result too short to be a packet", DataAnswer("QUJDREVG"), nullptr, true},
        {"a packet that is no XML", DataAnswer(TKvServer::EncodeText("<DATAPACKET><METADATA>")),
         "Pacote de dados inválido", false},
        {"a result that is no Base64", DataAnswer("isto não é base64 algum"),
         "Resposta inválida do agente local", false},
        {"agent down", std::nullopt, "", false},
    };
    const std::string cnpj = "00394460000141";
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        FAgent.Reset();
        WritePathIni(c.Answer ? FAgent.Port() : test_ports::FreePort());
        if (c.Answer) {
            FAgent.Answer("consultacredor/" + std::to_string(Settings().SystemCode) + "/1/b64/" +
                              TKvServer::EncodeText(cnpj),
                          *c.Answer);
            FAgent.Answer("GetDadosSource/" + TKvServer::EncodeText("credores"), *c.Answer);
        }

        TClientDataSet person = Filled();
        if (c.CredorError) {
            try {
                TKvServer::ConsultaCredor(&person, true, cnpj);
                ADD_FAILURE() << "no error";
            } catch (const std::exception& e) {
                EXPECT_NE(std::string(e.what()).find(c.CredorError), std::string::npos)
                    << e.what();
            }
        } else {
            TKvServer::ConsultaCredor(&person, true, cnpj);
        }
        EXPECT_EQ(person.FieldCount(), 0);
        EXPECT_TRUE(person.IsEmpty());

        TClientDataSet source = Filled();
        EXPECT_EQ(TKvServer::ConsultaSourceXML(&source, "credores"), c.SourceResult);
        EXPECT_TRUE(source.IsEmpty());
        EXPECT_EQ(FAgent.Asked().size(), c.Answer ? 2u : 0u);
    }
    EXPECT_NE(LogText().find("[TKvServer.ConsultaSourceXML]"), std::string::npos)
        << "a failed data packet is logged";
}

TEST_F(KvServerPacketTest, DataSourceLoadsItsPacketAndNoDatasetIsLogged) {
    FAgent.Answer("GetDadosSource/" + TKvServer::EncodeText("credores"),
                  DataAnswer(TKvServer::EncodeText(PersonPacket)));
    TClientDataSet source;
    ASSERT_TRUE(TKvServer::ConsultaSourceXML(&source, "credores"));
    ASSERT_EQ(source.RecordCount(), 1);
    EXPECT_EQ(source.ValueByName("NOME").AsString(), "João Conceição");
    EXPECT_EQ(source.NestedDataSetByName("TELEFONES").RecordCount(), 2);

    FAgent.Reset();
    Settings().ShowLogs = false;  // this line is shown whatever the setting says
    EXPECT_FALSE(TKvServer::ConsultaSourceXML(nullptr, "credores"));
    EXPECT_NO_THROW(TKvServer::ConsultaCredor(nullptr, true, "00394460000141"));
    EXPECT_TRUE(FAgent.Asked().empty());
    const std::string log = LogText();
    for (const char* origin : {"TKvServer.ConsultaSourceXML", "TKvServer.ConsultaCredor"}) {
        EXPECT_NE(log.find(std::string(origin) + " O ClientDataSet usado como parâmetro é inválido!"),
                  std::string::npos)
            << origin << " in\n" << log;
    }
}

}  // namespace kv_server_packet_tests
