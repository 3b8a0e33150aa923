#include <gtest/gtest.h>
#include <httplib.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <map>
#include <mutex>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "Session.hpp"
#include "server/core/KvServer.hpp"

// The creditor import from the maker's person registry: POST "credor/bup/" and the list
// searched by "cpfCnpj", against a stand-in local agent.
namespace credor_import_tests {

namespace fs = std::filesystem;
using TJson = nlohmann::ordered_json;
using namespace std::chrono_literals;

const std::string kRoute = "/api/v1/torvane/contabil/credor/";
const std::string kFailure = "Não foi possível importar o credor";

// One field of a registry record: name, packet type and value (nullopt: no attribute, null).
struct TPacketField {
    std::string Name;
    std::string Type;
    std::optional<std::string> Value;
};
struct TPhone {
    std::string Tipo, Numero, Ramal, Contato;
};

std::string Attribute(const std::string& AText) {
    std::string out;
    for (char c : AText) {
        if (c == '&')
            out += "&amp;";
        else if (c == '"')
            out += "&quot;";
        else if (c == '<')
            out += "&lt;";
        else
            out += c;
    }
    return out;
}

// The record as the agent sends it: a data packet of one row, with its phones when given.
std::string Packet(const std::vector<TPacketField>& AFields,
                   const std::optional<std::vector<TPhone>>& APhones) {
    std::string fields, row;
    for (const auto& field : AFields) {
        fields += "<FIELD attrname=\"" + field.Name + "\" fieldtype=\"" + field.Type + "\"" +
                  (field.Type == "string" ? " WIDTH=\"200\"" : "") + "/>";
        if (field.Value)
            row += " " + field.Name + "=\"" + Attribute(*field.Value) + "\"";
    }
    std::string nested;
    if (APhones) {
        fields += "<FIELD attrname=\"TELEFONES\" fieldtype=\"nested\"><FIELDS>";
        for (const char* name : {"TIPO", "NUMERO_FONE", "RAMAL", "CONTATO"})
            fields += std::string("<FIELD attrname=\"") + name +
                      "\" fieldtype=\"string\" WIDTH=\"100\"/>";
        fields += "</FIELDS><PARAMS/></FIELD>";
        nested = "<TELEFONES>";
        for (const auto& phone : *APhones)
            nested += "<ROW TIPO=\"" + Attribute(phone.Tipo) + "\" NUMERO_FONE=\"" +
                      Attribute(phone.Numero) + "\" RAMAL=\"" + Attribute(phone.Ramal) +
                      "\" CONTATO=\"" + Attribute(phone.Contato) + "\"/>";
        nested += "</TELEFONES>";
    }
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?><DATAPACKET Version=\"2.0\"><METADATA>"
           "<FIELDS>" +
           fields + "</FIELDS><PARAMS/></METADATA><ROWDATA><ROW" + row + ">" + nested +
           "</ROW></ROWDATA></DATAPACKET>";
}

// The address and contact fields both kinds of person carry.
std::vector<TPacketField> Common(const std::string& AKind, const std::string& AName,
                                 const std::string& ACity, const std::string& AUf,
                                 const std::string& AIdCidade) {
    return {{"TIPO_PESSOA", "string", AKind},   {"NOME", "string", AName},
            {"LOGRADOURO", "string", "Rua Sete"}, {"NUM_LOGRADOURO", "i4", "120"},
            {"COMPLEMENTO", "string", "Sala 4 do bloco de salas comerciais"},
            {"BAIRRO", "string", "Centro"},     {"CEP", "string", "77000000"},
            {"CIDADE", "string", ACity},        {"UF", "string", AUf},
            {"EMAIL", "string", "contato@exemplo.com.br"},
            {"SITE", "string", ""},             {"ID_TPLOGRADOURO", "i4", "3"},
            {"IDCIDADE", "i4", AIdCidade}};
}

std::vector<TPacketField> Legal() {
    auto fields = Common("J", "Padaria Sol", "Pau D'Arco", "TO", "0");
    fields.insert(fields.end(), {{"RAZAO_SOCIAL", "string", "Sol Alimentos Ltda"},
                                 {"DATA_INICIO", "date", "20100215"},
                                 {"INSC_COMERCIAL", "string", ""},
                                 {"INSC_ESTADUAL", "string", "2900"},
                                 {"INSC_MUNICIPAL", "string", ""},
                                 {"TIPO_EMPRESA", "string", "LTDA"},
                                 {"ENQUADRAMENTO_DESCRICAO", "string", "ME"},
                                 {"OPTANTE_SIMPLES", "string", "S"}});
    return fields;
}

std::vector<TPacketField> Natural(bool AWithPis = true) {
    auto fields = Common("F", "Maria Souza", "Palmas", "X'", "1721000");
    fields.insert(fields.end(), {{"DATA_NASC", "date", "19800521"},
                                 {"SEXO", "string", "F"},
                                 {"RG", "string", "123456"},
                                 {"ORGAO_RG", "string", "SSP"},
                                 {"DATA_EXP_RG", "date", ""},
                                 {"NACIONALIDADE", "string", "Brasileira"},
                                 {"NATURALIDADE", "string", "Palmas"},
                                 {"UFNATURALIDADE", "string", "TO"},
                                 {"MAE", "string", "Ana"},
                                 {"PAI", "string", "José"},
                                 {"ESTADO_CIVIL", "string", "Casada"},
                                 {"CONJUGE", "string", "João"}});
    if (AWithPis)
        fields.push_back({"PIS_PASEP", "string", "12000000000"});
    return fields;
}

// The local agent: registry records by the digits of their document, every person notice it
// was sent, and the documents it was asked for.
class TStandInAgent {
public:
    TStandInAgent() {
        FServer.Get(".*", [this](const httplib::Request& req, httplib::Response& res) {
            const std::string target = req.path;
            std::string last = target.substr(0, target.size() - 1);
            last = last.substr(last.rfind('/') + 1);
            std::lock_guard lock(FLock);
            std::string data;
            if (target.find("/consultacredor/") != std::string::npos) {
                const std::string digits = TKvServer::DecodeText(last);
                FAsked.push_back(digits);
                auto record = FRecords.find(digits);
                if (record != FRecords.end())
                    data = TKvServer::EncodeText(record->second);
                if (FGoneAfterLookup)
                    FGoneAfterLookup();
            } else if (target.find("/postcredor/") != std::string::npos) {
                FNotices.push_back(TKvServer::DecodeText(last));
            }
            res.set_content("{\"result\":[[\"" + data + "\"]]}", "application/json");
        });
        Port = FServer.bind_to_any_port("127.0.0.1");
        FThread = std::thread([this] { FServer.listen_after_bind(); });
        while (!FServer.is_running()) std::this_thread::sleep_for(1ms);
    }
    ~TStandInAgent() {
        FServer.stop();
        FThread.join();
    }

    void Record(const std::string& ADigits, const std::string& APacket) {
        std::lock_guard lock(FLock);
        FRecords[ADigits] = APacket;
    }
    // Runs after each lookup is answered (the agent going away before the notice).
    void AfterLookup(std::function<void()> AWork) {
        std::lock_guard lock(FLock);
        FGoneAfterLookup = std::move(AWork);
    }
    std::vector<std::string> Asked() {
        std::lock_guard lock(FLock);
        return FAsked;
    }
    std::vector<std::string> Notices() {
        std::lock_guard lock(FLock);
        return FNotices;
    }

    int Port = 0;

private:
    httplib::Server FServer;
    std::thread FThread;
    std::mutex FLock;
    std::map<std::string, std::string> FRecords;
    std::vector<std::string> FAsked, FNotices;
    std::function<void()> FGoneAfterLookup;
};

class CredorImportTest : public testing_support::TSessionSuite {
protected:
    static void SetUpTestSuite() {
        Agent = new TStandInAgent();
        Server = new testing_support::TServerProcess(
            "ShowLogs=1\nAgentHashText=ABCDEFGHIJKLMNOPQRS\nAgentHashPositions=1,3,10,20,30,40\n");
        PointAgentAt(Agent->Port);
        ASSERT_TRUE(Server->StartListening(
            {{"TORVANE_ADMIN_LOGIN", testing_support::kAdminLogin},
             {"TORVANE_ADMIN_PASSWORD", testing_support::kAdminPassword}}))
            << Server->Console();
        httplib::Client client("127.0.0.1", Server->Port);
        auto res = client.Get("/api/v1/torvane/auth",
                              {{"Authorization", testing_support::BasicHeader(
                                                     testing_support::kAdminLogin,
                                                     testing_support::kAdminPassword)}});
        ASSERT_TRUE(res && res->status == 201) << Server->Console();
        Token = TJson::parse(res->body)["data"]["token"];
        auto db = Database();
        db->ExecuteSql("INSERT INTO SRV_ESTADOS (ID, DESCRICAO, UF) VALUES (17, 'Tocantins', 'TO')");
        db->ExecuteSql("INSERT INTO SRV_CIDADES (ID, DESCRICAO, LDESCRICAO, ESTADO) VALUES "
                       "(1716307, 'Pau D''Arco', 'PAU D''ARCO', 17)");
    }
    static void TearDownTestSuite() {
        delete Server;
        delete Agent;
        Server = nullptr;
        Agent = nullptr;
    }

    // The agent address the server reads before each call to it.
    static void PointAgentAt(int APort) {
        const fs::path folder = Server->Home / "Brisden" / "Utilitarios";
        fs::create_directories(folder);
        std::ofstream(folder / "path.ini")
            << "[SISTEMA]\nIP=127.0.0.1\nPORTA=" << APort << "\n";
    }
    static std::shared_ptr<IConnection> Database() {
        return testing_support::ServerDatabase(Server->Home);
    }
    static httplib::Client Client() {
        httplib::Client client("127.0.0.1", Server->Port);
        client.set_read_timeout(20, 0);
        client.set_bearer_token_auth(Token);
        client.set_default_headers({{"entidade", "1"}, {"idusuario", "1"}, {"exercicio", "2024"},
                                    {"competencia", "1"}});
        return client;
    }
    static TAnswer Import(const std::string& AQuery) {
        return Answer(Client().Post(kRoute + "bup/" + AQuery, "", "application/json"));
    }
    static int Count(const std::string& ATable, const std::string& ACondition) {
        return static_cast<int>(Database()
                                    ->GetValueFromSql("SELECT COUNT(*) AS N FROM " + ATable +
                                                      " WHERE " + ACondition)["N"]
                                    .AsInteger());
    }
    // The code of the one answered creditor; 0 when the answer holds none.
    static int AnsweredCode(const TAnswer& AAnswer) {
        const auto& list = AAnswer.Body["data"]["conCredores"];
        if (!list.is_array() || list.size() != 1)
            return 0;
        return list[0]["creCodigo"].get<int>();
    }
    // Columns of a stored creditor as texts ("null" for null), dates as YYYY-MM-DD.
    static std::map<std::string, std::string> Stored(int ACode) {
        auto row = Database()->GetValueFromSql(
            "SELECT CRE_NOME, CRE_FANTASIA, CRE_CPF, CRE_CNPJ, CRE_PESSOA, CRE_ATIVO,"
            " CAST(CRE_DT_CADASTRO AS VARCHAR(10)) DT_CADASTRO,"
            " CAST(CRE_DATAEXPEDICAO AS VARCHAR(10)) DATAEXPEDICAO, CRE_MUN_IBGE, CRE_ESTADO,"
            " CRE_COMPLEMENTO, CRE_ESTADO_CIVIL, OPTANTE_SIMPLES_NACIONAL, USUARIO"
            " FROM CON_CREDOR WHERE CRE_CODIGO = " +
            std::to_string(ACode));
        std::map<std::string, std::string> texts;
        for (const auto& [name, value] : row) texts[name] = value.IsNull() ? "null" : value.AsString();
        return texts;
    }

    inline static TStandInAgent* Agent = nullptr;
    inline static testing_support::TServerProcess* Server = nullptr;
    inline static std::string Token;
};

TEST_F(CredorImportTest, ImportsNaturalAndLegalPersonsWithTheirPhones) {
    Agent->Record("12345678000195",
                  Packet(Legal(), std::vector<TPhone>{{"C", "6332220000", "12", "Rita"},
                                                      {"", "63999990000", "", ""},
                                                      {"F", "6332220000", "12", "Rita (outra)"}}));
    Agent->Record("52998224725",
                  Packet(Natural(), std::vector<TPhone>{{"R", "63988887777", "", "Maria"}}));
    struct TCase {
        const char* Name;
        std::string Document;
        std::map<std::string, std::string> Columns;
        std::vector<std::string> Phones;       // TIPO/NUMERO_FONE/RAMAL/CONTATO, by number
        std::vector<std::string> NoticeLines;  // each must stand in the notice
    } cases[] = {
        {"legal person, masked CNPJ, city found by name and state",
         "12.345.678/0001-95",
         {{"CRE_NOME", "Sol Alimentos Ltda"}, {"CRE_FANTASIA", "Padaria Sol"},
          {"CRE_CNPJ", "12.345.678/0001-95"}, {"CRE_CPF", "null"}, {"CRE_PESSOA", "J"},
          {"CRE_ATIVO", "A"}, {"DT_CADASTRO", "2010-02-15"}, {"CRE_MUN_IBGE", "1716307"},
          {"CRE_COMPLEMENTO", "Sala 4 do bloco de s"}, {"OPTANTE_SIMPLES_NACIONAL", "S"},
          {"USUARIO", "0"}},
         {"F/6332220000/12/Rita (outra)", "F/63999990000//null"},
         {" CNPJ=12.345.678/0001-95\r\n", " RAZAO_SOCIAL=Sol Alimentos Ltda\r\n",
          " DATA_INICIO=20100215\r\n", " CIDADE=Pau D'Arco\r\n", " OPTANTE_SIMPLES=S",
          "\r\n TELEFONE=C,6332220000,12,Rita", "\r\n TELEFONE=,63999990000,,"}},
        {"natural person, a state with an apostrophe, no expedition date",
         "529.982.247-25",
         {{"CRE_NOME", "Maria Souza"}, {"CRE_FANTASIA", "Maria Souza"},
          {"CRE_CPF", "529.982.247-25"}, {"CRE_CNPJ", "null"}, {"CRE_PESSOA", "F"},
          {"DT_CADASTRO", "1980-05-21"}, {"DATAEXPEDICAO", "null"}, {"CRE_ESTADO", "X'"},
          {"CRE_MUN_IBGE", "1721000"}, {"CRE_ESTADO_CIVIL", "C"},
          {"OPTANTE_SIMPLES_NACIONAL", "N"}},
         {"R/63988887777//Maria"},
         {" CNPJ=529.982.247-25\r\n", " DATA_NASC=19800521\r\n", " DATA_EXP_RG=\r\n",
          " UF=X'\r\n", " ESTADO_CIVIL=Casada\r\n", " PIS_PASEP=12000000000\r\n TELEFONE="}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        const size_t notices = Agent->Notices().size();
        const TAnswer answer = Import("?cpfCnpj=" + c.Document);
        ASSERT_EQ(answer.Status, 200) << answer.Body.dump() << Server->Console();
        EXPECT_TRUE(answer.Body["status"].get<bool>());
        const int code = AnsweredCode(answer);
        ASSERT_GT(code, 0) << answer.Body.dump();
        const auto stored = Stored(code);
        for (const auto& [column, value] : c.Columns) EXPECT_EQ(stored.at(column), value) << column;

        auto phones = Database()->GetDataSet(
            "SELECT TIPO, NUMERO_FONE, RAMAL, COALESCE(CONTATO, 'null') CONTATO FROM "
            "SRV_CREDOR_FONE WHERE CREDOR = " +
            std::to_string(code) + " ORDER BY NUMERO_FONE");
        std::vector<std::string> rows;
        for (auto& row = phones->DataSet(); !row.Eof(); row.Next())
            rows.push_back(row.ValueByName("TIPO").AsString() + "/" +
                           row.ValueByName("NUMERO_FONE").AsString() + "/" +
                           row.ValueByName("RAMAL").AsString() + "/" +
                           row.ValueByName("CONTATO").AsString());
        EXPECT_EQ(rows, c.Phones);

        const auto sent = Agent->Notices();
        ASSERT_EQ(sent.size(), notices + 1);
        for (const auto& line : c.NoticeLines)
            EXPECT_NE(sent.back().find(line), std::string::npos) << line << " in\n" << sent.back();
    }
}

TEST_F(CredorImportTest, AnswersWhatCannotBeImportedAndWritesNothing) {
    Agent->Record("11144477735", Packet(Natural(false), std::nullopt));
    Database()->ExecuteSql(
        "INSERT INTO CON_CREDOR (CRE_CODIGO, CRE_NOME, CRE_PESSOA, CRE_ATIVO, CRE_CPF) VALUES "
        "(900, 'Já cadastrado', 'F', 'A', '390.533.447-05')");
    struct TCase {
        const char* Name;
        std::string Query;
        bool AgentUp;
        int Status;
        std::string Data;     // "" when the answer carries none
        std::string Error;    // the error, or its beginning when it ends with "..."
        bool AgentAsked;
        int Answered;         // the code answered; 0 for none
    } cases[] = {
        {"nobody in the registry", "?cpfCnpj=98765432100", true, 400, "", kFailure + ".", true, 0},
        {"blank document", "?cpfCnpj=", true, 400, "", kFailure + ".", false, 0},
        {"no document", "", true, 400, kFailure, "O Query params cpfCnpj é obrigatório", false,
         0},
        {"agent down", "?cpfCnpj=22233344405", false, 400, kFailure, kFailure + "...", false, 0},
        {"record lacking a field of the notice", "?cpfCnpj=111.444.777-35", true, 400, kFailure,
         kFailure + "Campo não encontrado: PIS_PASEP", true, 0},
        {"active creditor already stored under other masks", "?cpfCnpj=39053344705", true, 200,
         "", "", false, 900},
    };
    const int creditors = Count("CON_CREDOR", "1 = 1");
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        if (!c.AgentUp)
            PointAgentAt(testing_support::FreePort());
        const size_t asked = Agent->Asked().size();
        const TAnswer answer = Import(c.Query);
        PointAgentAt(Agent->Port);
        EXPECT_EQ(answer.Status, c.Status) << answer.Body.dump();
        EXPECT_EQ(Agent->Asked().size(), asked + (c.AgentAsked ? 1 : 0));
        EXPECT_EQ(answer.Body["status"].get<bool>(), c.Status == 200);
        if (c.Status == 200) {
            EXPECT_EQ(AnsweredCode(answer), c.Answered) << answer.Body.dump();
        } else {
            EXPECT_EQ(answer.Body.contains("data") && answer.Body["data"].is_string()
                          ? answer.Body["data"].get<std::string>()
                          : std::string(),
                      c.Data)
                << answer.Body.dump();
            const std::string error = answer.Body.value("error", std::string());
            if (c.Error.ends_with("...")) {
                const std::string head = c.Error.substr(0, c.Error.size() - 3);
                EXPECT_TRUE(error.starts_with(head) && error.size() > head.size()) << error;
            } else {
                EXPECT_EQ(error, c.Error);
            }
        }
        EXPECT_EQ(Count("CON_CREDOR", "1 = 1"), creditors);
    }
    EXPECT_EQ(Count("SRV_CREDOR_FONE", "CREDOR NOT IN (SELECT CRE_CODIGO FROM CON_CREDOR)"), 0);
}

TEST_F(CredorImportTest, ListSearchedByDocumentImportsOnceAndAFailedNoticeKeepsTheCreditor) {
    Agent->Record("11222333000181", Packet(Legal(), std::nullopt));
    // The agent answers the lookup and is gone before the notice.
    Agent->AfterLookup([] { PointAgentAt(testing_support::FreePort()); });
    const size_t asked = Agent->Asked().size();
    const size_t notices = Agent->Notices().size();

    const TAnswer first = Answer(Client().Get(kRoute + "?cpfCnpj=11222333000181"));
    Agent->AfterLookup(nullptr);
    PointAgentAt(Agent->Port);
    ASSERT_EQ(first.Status, 200) << first.Body.dump();
    const int code = AnsweredCode(first);
    ASSERT_GT(code, 0) << first.Body.dump();
    EXPECT_EQ(Stored(code).at("CRE_NOME"), "Sol Alimentos Ltda");
    EXPECT_EQ(Agent->Notices().size(), notices);
    EXPECT_NE(Server->Console().find("[TConCredorDAO.doImportCredorBup]"), std::string::npos)
        << Server->Console();

    // Found by the list itself now: the registry is not asked again.
    const TAnswer again = Answer(Client().Get(kRoute + "?cpfCnpj=11222333000181"));
    EXPECT_EQ(again.Status, 200);
    EXPECT_EQ(AnsweredCode(again), code) << again.Body.dump();
    EXPECT_EQ(Agent->Asked().size(), asked + 1);
    EXPECT_EQ(Count("CON_CREDOR", "CRE_CNPJ = '11222333000181'"), 1);
}

}  // namespace credor_import_tests
