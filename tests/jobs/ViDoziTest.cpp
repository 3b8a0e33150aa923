// The daily e-signature run end to end, on the job test server: the notes of a day (the stand-in
// SP_LX_LIST_DOCUMENTS reads LX_DOCUMENTOS_ASSINATURA) printed through the real report engine
// (tag 4 prints the test report) and sent with their signers to a stand-in e-signature service
// on a local port, which records every body and answers what the test says; the skips, the
// conflicts, the failure that ends a run, the token kept out of the log; and the state file's
// claim: a catch-up of several days runs job after job, and concurrent requests start one.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <httplib.h>
#include <sys/file.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <mutex>
#include <nlohmann/json.hpp>
#include <string>
#include <thread>
#include <vector>

#include "Session.hpp"
#include "framework/Base64.hpp"

namespace vidozi_tests {

using TJson = nlohmann::ordered_json;
using namespace std::chrono_literals;
namespace fs = std::filesystem;

const std::string kRoute = "/api/v1/torvane/contabil/vidozi/document/";
const char* const kToken = "segredo-do-vidozi";

const char* const kTemplate =
    R"json({"format": "torvane-report/1", "parent": "Padrao/frxTabela.fr3",
 "title": "Entidades",
 "table": {"dataset": "frxDBEntidades", "columns": [
   {"title": "Código", "expr": "frxDBEntidades.ENT_CODIGO", "width": 20, "align": "right"},
   {"title": "Nome", "expr": "frxDBEntidades.ENT_NOME", "width": 110}]}})json";

// The e-signature service: every call recorded, the answers set by path ("criar",
// "consultar/<id>").
class TViDoziStandIn {
public:
    struct TCall {
        std::string Path;
        std::string Token;
        TJson Body;
    };
    struct TReply {
        int Status = 200;
        std::string Body;
    };

    TViDoziStandIn() {
        const auto handle = [this](const httplib::Request& ARequest, httplib::Response& AResponse) {
            std::lock_guard lock(FMutex);
            FCalls.push_back({ARequest.path, ARequest.get_param_value("access_token"),
                              TJson::parse(ARequest.body, nullptr, false)});
            TReply reply{200, R"({"document":{"id":1,"status":"Pendente","filename":"x.pdf"}})"};
            for (const auto& [key, value] : FReplies)
                if (ARequest.path.find(key) != std::string::npos)
                    reply = value;
            AResponse.status = reply.Status;
            AResponse.set_content(reply.Body, "application/json");
        };
        FServer.Post(".*", handle);
        Port = FServer.bind_to_any_port("127.0.0.1");
        FServing = std::thread([this] { FServer.listen_after_bind(); });
    }
    ~TViDoziStandIn() {
        FServer.stop();
        FServing.join();
    }
    void Reply(const std::string& APath, int AStatus, const std::string& ABody) {
        std::lock_guard lock(FMutex);
        FReplies[APath] = {AStatus, ABody};
    }
    std::vector<TCall> Calls() {
        std::lock_guard lock(FMutex);
        return FCalls;
    }
    void Reset() {
        std::lock_guard lock(FMutex);
        FCalls.clear();
        FReplies.clear();
    }
    int Port = 0;

private:
    httplib::Server FServer;
    std::thread FServing;
    std::mutex FMutex;
    std::vector<TCall> FCalls;
    std::map<std::string, TReply> FReplies;
};

class ViDoziTest : public testing_support::TSessionSuite {
protected:
    static TViDoziStandIn*& Service() {
        static TViDoziStandIn* service = nullptr;
        return service;
    }
    static void SetUpTestSuite() {
        TSessionSuite::SetUpTestSuite();
        if (!Session)
            return;
        Service() = new TViDoziStandIn();
        const fs::path file =
            Session->Server().Home / "Relatorios" / "VelmoraWeb" / "Teste" / "frxTesteEntidades.fr3";
        fs::create_directories(file.parent_path());
        std::ofstream(file) << kTemplate;
        auto db = Session->Database();
        db->ExecuteSql("UPDATE CON_ENTIDADE SET ENT_NOME = 'Prefeitura de Teste' WHERE ENT_CODIGO = 1");
        db->ExecuteSql("UPDATE OR INSERT INTO CON_ENTIDADE (ENT_CODIGO, ENT_NOME) VALUES (2,"
                       " 'Câmara de Teste') MATCHING (ENT_CODIGO)");
        // Signatories of tag 4: 1 and 2 for entity 1, 3 (no e-mail) for entity 2.
        const struct {
            int Code;
            const char* Name;
            const char* Cpf;
            const char* Email;
            int Entity;
        } signers[] = {{1, "Maria Prefeita", "52998224725", "maria@teste.invalid", 1},
                       {2, "João Contador", "11144477735", "joao@teste.invalid", 1},
                       {3, "Sem E-mail", "12345678909", " ", 2}};
        for (const auto& s : signers) {
            db->ExecuteSql("INSERT INTO CON_ASSINATURAS (CODIGO, NOME, CARGO, ASS_CPF, ASS_EMAIL,"
                           " DT_INICIAL, DT_FINAL) VALUES (?, ?, 'Cargo', ?, ?, '2024-01-01',"
                           " '2024-12-31')",
                           {s.Code, s.Name, s.Cpf, s.Email});
            db->ExecuteSql("INSERT INTO CON_ASSINATURAS_ENTIDADE (CODIGO_ASSINATURA, ENT_CODIGO)"
                           " VALUES (?, ?)",
                           {s.Code, s.Entity});
            db->ExecuteSql("INSERT INTO CON_RELAT_ASSIN (COD_RELATORIO, COD_ASSIN, SISTEMA, ORDEM)"
                           " VALUES (4, ?, 'C', ?)",
                           {s.Code, s.Code});
        }
    }
    static void TearDownTestSuite() {
        delete Service();
        Service() = nullptr;
        TSessionSuite::TearDownTestSuite();
    }
    void SetUp() override {
        Service()->Reset();
        auto db = Session->Database();
        db->ExecuteSql("DELETE FROM LX_DOCUMENTOS_ASSINATURA");
        db->ExecuteSql("DELETE FROM CON_ASSIN_VIDOZI");
        db->ExecuteSql("DELETE FROM CON_CONFIGURACOES");
        db->ExecuteSql("INSERT INTO CON_CONFIGURACOES (ID, ENT_CODIGO, HOST_API_VIDOZI, TOKEN_VIDOZI,"
                       " QTD_DIAS_VIDOZI) VALUES (1, 1, ?, ?, 5)",
                       {"http://127.0.0.1:" + std::to_string(Service()->Port), kToken});
    }

    // A note of 15/03/2024 of report tag ATag.
    static void Note(int ALine, int ANumber, int AId, int AEntity = 1, int ATag = 4,
                     const std::string& ATipo = "EX") {
        Session->Database()->ExecuteSql(
            "INSERT INTO LX_DOCUMENTOS_ASSINATURA (ID_LINHA, EMP_N_EMPENHO, ENT_CODIGO, ENT_NOME,"
            " EXE_ANO, EMP_DATA, DES_ORGAO, DES_UNIDADE, LIQ_NUMERO, PAG_NUMERO, OP_NUMERO,"
            " ANU_CODIGO, EMP_ANO, TAGRELATORIO, TIPO, ID) VALUES (?, ?, ?, 'Prefeitura de Teste',"
            " 2024, '2024-03-15', '00', '000', 0, 0, 0, 0, 2024, ?, ?, ?)",
            {ALine, ANumber, AEntity, ATag, ATipo, AId});
    }
    static TAnswer Run(const std::string& AQuery = "?dateDocument=15/03/2024") {
        return Answer(Session->Client().Get(kRoute + AQuery));
    }
    static std::string Value(const std::string& ASql) {
        const auto row = Session->Database()->GetValueFromSql(ASql);
        const auto it = row.begin();
        return it == row.end() || it->second.IsNull() ? "null" : it->second.AsString();
    }
    static std::vector<std::string> Members(const TJson& AObject) {
        std::vector<std::string> names;
        for (const auto& item : AObject.items()) names.push_back(item.key());
        return names;
    }
};

TEST_F(ViDoziTest, SendsTheDaysNotesAndStoresTheAnswers) {
    Note(1, 10, 501);
    Service()->Reply("criar", 200, R"({"document":{"id":1234,"status":"Pendente",
        "filename":"remoto-10.pdf","number":10,"year":2024,"type":"Nota Ação","empresa":"Pref",
        "deadline_at":"2024-03-20T00:00:00Z","auto_close":true,"path":"/pasta"}})");
    const TAnswer answer = Run();
    EXPECT_EQ(answer.Status, 200) << answer.Body.dump();
    EXPECT_EQ(answer.Body["status"], true);
    EXPECT_EQ(answer.Body["message"], "Arquivo recebido para geração");
    EXPECT_EQ(answer.Body["data"], "");

    const auto calls = Service()->Calls();
    ASSERT_EQ(calls.size(), 1u) << Session->Server().Console();
    EXPECT_EQ(calls[0].Path, "/documento/restAPI/criar");
    EXPECT_EQ(calls[0].Token, kToken);
    const TJson& document = calls[0].Body["document"];
    EXPECT_EQ(Members(calls[0].Body), std::vector<std::string>{"document"});
    EXPECT_EQ(Members(document),
              (std::vector<std::string>{"path", "filename", "number", "year", "date",
                                        "description", "type", "empresa", "content_base64",
                                        "deadline_at", "auto_close", "signers", "id_externo"}));
    EXPECT_EQ(document["number"], 10);
    EXPECT_EQ(document["year"], 2024);
    EXPECT_EQ(document["date"], "15/03/2024");
    EXPECT_EQ(document["auto_close"], true);
    EXPECT_EQ(document["id_externo"], "501");
    EXPECT_EQ(document["empresa"], "Prefeitura de Teste");
    EXPECT_EQ(document["path"], "");
    const std::string filename = document["filename"];
    EXPECT_EQ(filename.size(), 36u);
    EXPECT_EQ(TLibFunctions::DecodeBase64(document["content_base64"].get<std::string>()).substr(0, 4),
              "%PDF");
    ASSERT_EQ(document["signers"].size(), 2u);
    EXPECT_EQ(document["signers"][0],
              (TJson{{"document", "52998224725"}, {"name", "Maria Prefeita"},
                     {"email", "maria@teste.invalid"}}));
    EXPECT_EQ(Members(document["signers"][1]), (std::vector<std::string>{"document", "name", "email"}));

    // The answered document is stored; CONTENT_BASE64 keeps the service's file name, the ISO
    // deadline reads.
    EXPECT_EQ(Value("SELECT COUNT(*) FROM CON_ASSIN_VIDOZI"), "1");
    EXPECT_EQ(Value("SELECT ID_DOCUMENT || '|' || STATUS || '|' || CONTENT_BASE64 || '|' ||"
                    " TYPE_DOCUMENT || '|' || FILENAME FROM CON_ASSIN_VIDOZI"),
              "1234|Pendente|remoto-10.pdf|NOTA AÇÃO|" + filename);
    EXPECT_EQ(Value("SELECT DEADLINE_AT FROM CON_ASSIN_VIDOZI"), "20/03/2024 00:00:00");
    EXPECT_EQ(Value("SELECT ID_EXTERNO || '|' || ID_ORIGEM || '|' || ENT_CODIGO || '|' ||"
                    " DATE_DOCUMENT FROM CON_ASSIN_VIDOZI"),
              "501|501|1|2024-03-15");

    // The same note again updates its row; an unreadable deadline stores nothing.
    Service()->Reply("criar", 201, R"({"document":{"id":1235,"status":"Assinado","number":10,
        "year":2024,"type":"Nota Ação","deadline_at":"amanhã"}})");
    EXPECT_EQ(Run().Status, 200);
    EXPECT_EQ(Value("SELECT COUNT(*) FROM CON_ASSIN_VIDOZI"), "1");
    EXPECT_EQ(Value("SELECT ID_DOCUMENT || STATUS FROM CON_ASSIN_VIDOZI"), "1235Assinado");
    EXPECT_EQ(Value("SELECT DEADLINE_AT FROM CON_ASSIN_VIDOZI"), "null");

    // The token reaches no log line.
    EXPECT_EQ(Session->Server().Console().find(kToken), std::string::npos);

    // Without "dateDocument" there is no run and no envelope's 200.
    const TAnswer missing = Run("");
    EXPECT_NE(missing.Status, 200);
}

TEST_F(ViDoziTest, ConflictsAreRecordedOrQueried) {
    // No send of note 11 is known: the conflict itself is stored.
    Note(1, 11, 0);
    Service()->Reply("criar", 409, R"({"message":"Documento já existe"})");
    EXPECT_EQ(Run().Status, 200);
    EXPECT_EQ(Value("SELECT STATUS FROM CON_ASSIN_VIDOZI"), "Conflict");
    EXPECT_EQ(Value("SELECT CONTENT_BASE64 FROM CON_ASSIN_VIDOZI"),
              R"(409-{"message":"Documento já existe"})");
    // The external key without a source id: entity, number and commitment year.
    EXPECT_EQ(Value("SELECT ID_EXTERNO FROM CON_ASSIN_VIDOZI"), "1112024");
    ASSERT_EQ(Service()->Calls().size(), 1u);

    // A stored send with the service's id: the document is queried; only a 201 is stored.
    Session->Database()->ExecuteSql("UPDATE CON_ASSIN_VIDOZI SET ID_DOCUMENT = 777, STATUS = 'Pendente'");
    Service()->Reset();
    Service()->Reply("criar", 409, "{}");
    Service()->Reply("consultar", 200, R"({"document":{"id":777,"status":"Assinado"}})");
    EXPECT_EQ(Run().Status, 200);
    auto calls = Service()->Calls();
    ASSERT_EQ(calls.size(), 2u);
    EXPECT_EQ(calls[1].Path, "/documento/restAPI/consultar/777");
    EXPECT_EQ(calls[1].Token, kToken);
    EXPECT_EQ(calls[1].Body, calls[0].Body);
    EXPECT_EQ(Value("SELECT STATUS FROM CON_ASSIN_VIDOZI"), "Pendente");
    Service()->Reply("consultar", 201,
                     R"({"document":{"id":777,"status":"Assinado","type":"nota","filename":"r.pdf",
                     "year":2024}})");
    EXPECT_EQ(Run().Status, 200);
    EXPECT_EQ(Value("SELECT COUNT(*) FROM CON_ASSIN_VIDOZI"), "1");
    EXPECT_EQ(Value("SELECT STATUS || '|' || CONTENT_BASE64 || '|' || NUMBER FROM CON_ASSIN_VIDOZI"),
              "Assinado|r.pdf|11");

    // Another status is logged, nothing stored.
    Session->Database()->ExecuteSql("DELETE FROM CON_ASSIN_VIDOZI");
    Service()->Reset();
    Service()->Reply("criar", 503, "{}");
    EXPECT_EQ(Run().Status, 200);
    EXPECT_EQ(Value("SELECT COUNT(*) FROM CON_ASSIN_VIDOZI"), "0");
    EXPECT_TRUE(Session->Server().WaitConsole("503 Service Unavailable")) << Session->Server().Console();
    EXPECT_EQ(Session->Server().Console().find(kToken), std::string::npos);
}

TEST_F(ViDoziTest, SkipsAndAFailureThatEndsTheRun) {
    // Entity 2's signer has no e-mail, and entity 2 has no settings; a tag without signers.
    Note(1, 20, 601, 2);
    Note(2, 21, 602, 1, 9);
    EXPECT_EQ(Run().Status, 200);
    EXPECT_TRUE(Service()->Calls().empty());
    EXPECT_TRUE(Session->Server().WaitConsole("O e-mail do signatário cód. 3 não pode ser vazio."));
    EXPECT_TRUE(Session->Server().WaitConsole("Configure as informações da API ViDozi"));
    EXPECT_TRUE(Session->Server().WaitConsole(
        "Não foi encontrada nenhuma assinatura para o relatório de Tag 9 entidade 1"));

    // With settings for entity 2 the faulty signer skips the note all the same.
    Session->Database()->ExecuteSql(
        "INSERT INTO CON_CONFIGURACOES (ID, ENT_CODIGO, HOST_API_VIDOZI, TOKEN_VIDOZI) VALUES (2,"
        " 2, 'http://127.0.0.1:1', 't')");
    EXPECT_EQ(Run("?dateDocument=15/03/2024&numberDocument=20").Status, 200);
    EXPECT_TRUE(Session->Server().WaitConsole("Ajuste o cadastro de Assinaturas"));
    EXPECT_TRUE(Service()->Calls().empty());

    // A note whose print fails ends the run: the note after it (the notes go by tag) waits.
    // Tag 1 names no report of the system, so its print fails.
    Session->Database()->ExecuteSql("DELETE FROM LX_DOCUMENTOS_ASSINATURA");
    Session->Database()->ExecuteSql(
        "INSERT INTO CON_RELAT_ASSIN (COD_RELATORIO, COD_ASSIN, SISTEMA, ORDEM)"
        " VALUES (1, 1, 'C', 1)");
    Note(1, 30, 701, 1, 1);
    Note(2, 31, 702, 1, 4);
    EXPECT_EQ(Run().Status, 200);
    EXPECT_TRUE(Service()->Calls().empty());
    EXPECT_TRUE(Session->Server().WaitConsole("[TViDoziController.doList] Exception"))
        << Session->Server().Console();
    // The filters: only note 31 is sent.
    EXPECT_EQ(Run("?dateDocument=15/03/2024&numberDocument=31").Status, 200);
    ASSERT_EQ(Service()->Calls().size(), 1u);
    EXPECT_EQ(Service()->Calls()[0].Body["document"]["number"], 31);
}

// The state file: each job sends one day, the next follows until LAST_UPDATE reaches today,
// and concurrent requests start one child.
TEST_F(ViDoziTest, DueDaysRunJobAfterJobAndOnce) {
    const auto day = [](int offset) {
        const std::time_t when = std::time(nullptr) + offset * 24 * 3600;
        std::tm local{};
        localtime_r(&when, &local);
        char text[16];
        std::strftime(text, sizeof text, "%d/%m/%Y", &local);
        return std::string(text);
    };
    const fs::path home = Session->Server().Home;
    const auto runs = [&] {
        std::ifstream in(home / "execucoes.txt");
        std::vector<std::string> lines;
        for (std::string line; std::getline(in, line);)
            if (line.rfind("vidozi ", 0) == 0)
                lines.push_back(line.substr(7, 10));
        return lines;
    };
    const auto state = [&] { return testing_support::ReadFile(home / "ViDozi.ini"); };
    // The test writes the state as the server does, holding the file's lock: a server still
    // releasing the run before (two writes) would otherwise put its own copy back over it.
    const auto setState = [&](const std::string& AText) {
        const int lock = ::open((home / "ViDozi.lock").c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
        ASSERT_GE(lock, 0);
        ASSERT_EQ(::flock(lock, LOCK_EX), 0);
        std::ofstream(home / "ViDozi.ini") << AText;
        ::close(lock);
    };
    const auto waitRuns = [&](size_t ACount) {
        const auto until = std::chrono::steady_clock::now() + 60s;
        while (std::chrono::steady_clock::now() < until &&
               (runs().size() < ACount || state().find("IN_PROCESS=1") != std::string::npos))
            std::this_thread::sleep_for(50ms);
    };

    // Three days behind: one request, three jobs, one day each.
    fs::remove(home / "execucoes.txt");
    setState("[VIDOZI]\nSEND_FILES=1\nIN_PROCESS=0\nLAST_UPDATE=" + day(-3) + "\n");
    ASSERT_TRUE(Session->Client().Get("/api/v1/torvane/contabil/entidade/"));
    waitRuns(3);
    EXPECT_EQ(runs(), (std::vector<std::string>{day(-3), day(-2), day(-1)}));
    EXPECT_NE(state().find("LAST_UPDATE=" + day(0)), std::string::npos) << state();
    EXPECT_NE(state().find("IN_PROCESS=0"), std::string::npos) << state();

    // One day behind, many requests at once: one child.
    fs::remove(home / "execucoes.txt");
    setState("[VIDOZI]\nSEND_FILES=1\nIN_PROCESS=0\nLAST_UPDATE=" + day(-1) + "\n");
    std::vector<std::thread> requests;
    for (int i = 0; i < 8; ++i)
        requests.emplace_back([] { Session->Client().Get("/api/v1/torvane/contabil/entidade/"); });
    for (auto& request : requests) request.join();
    waitRuns(1);
    std::this_thread::sleep_for(500ms);
    EXPECT_EQ(runs(), std::vector<std::string>{day(-1)});

    // A day held by a run that is not this server's starts nothing.
    fs::remove(home / "execucoes.txt");
    setState("[VIDOZI]\nSEND_FILES=1\nIN_PROCESS=1\nCLAIM=OUTRO\nLAST_UPDATE=" + day(-1) + "\n");
    ASSERT_TRUE(Session->Client().Get("/api/v1/torvane/contabil/entidade/"));
    std::this_thread::sleep_for(1s);
    EXPECT_TRUE(runs().empty());
}

// A run that never ends (its e-signature service never answers) is ended at the job bound of
// Vuvivova.ini with its process group, a log line says so, and its claim is given back as for a
// run that fails: the day it took stays taken and no run follows it until the next request.
TEST_F(ViDoziTest, ARunPastTheJobBoundIsEndedAndItsClaimGivenBack) {
    auto& server = Session->Server();
    const fs::path home = server.Home;
    const fs::path ini = home / "Vuvivova.ini";
    const std::string kept = testing_support::ReadFile(ini);
    const auto restart = [&](const std::string& AIni) {
        std::ofstream(ini, std::ios::trunc) << AIni;
        server.Signal(SIGTERM);
        ASSERT_EQ(server.WaitExit(std::chrono::seconds(60)), 0) << server.Console();
        ASSERT_TRUE(server.StartListening()) << server.Console();
    };
    const auto day = [](int AOffset) {
        const std::time_t when = std::time(nullptr) + AOffset * 24 * 3600;
        std::tm local{};
        localtime_r(&when, &local);
        char text[16];
        std::strftime(text, sizeof text, "%d/%m/%Y", &local);
        return std::string(text);
    };
    const auto setState = [&](const std::string& AText) {
        const int lock = ::open((home / "ViDozi.lock").c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
        ASSERT_GE(lock, 0);
        ASSERT_EQ(::flock(lock, LOCK_EX), 0);
        std::ofstream(home / "ViDozi.ini", std::ios::trunc) << AText;
        ::close(lock);
    };
    const auto state = [&] { return testing_support::ReadFile(home / "ViDozi.ini"); };
    const auto runs = [&] {
        std::ifstream in(home / "execucoes.txt");
        int count = 0;
        for (std::string line; std::getline(in, line);)
            count += line.rfind("vidozi ", 0) == 0 ? 1 : 0;
        return count;
    };

    restart(kept + "JobTimeLimitSeconds=2\n");
    if (HasFatalFailure())
        return;
    std::ofstream(home / "vidozi-espera.txt") << "";
    fs::remove(home / "execucoes.txt");
    setState("[VIDOZI]\nSEND_FILES=1\nIN_PROCESS=0\nLAST_UPDATE=" + day(-2) + "\n");
    const auto started = std::chrono::steady_clock::now();
    ASSERT_TRUE(Session->Client().Get("/api/v1/torvane/contabil/entidade/"));
    auto until = started + 60s;
    while ((runs() == 0 || state().find("IN_PROCESS=0") == std::string::npos) &&
           std::chrono::steady_clock::now() < until)
        std::this_thread::sleep_for(100ms);
    const auto took = std::chrono::steady_clock::now() - started;
    EXPECT_GE(took, 2s);
    EXPECT_LT(took, 45s);
    EXPECT_NE(state().find("IN_PROCESS=0"), std::string::npos) << state();
    std::this_thread::sleep_for(1s);
    EXPECT_EQ(runs(), 1);
    EXPECT_NE(state().find("LAST_UPDATE=" + day(-1)), std::string::npos) << state();
    EXPECT_NE(server.Console().find("passou do tempo limite de 2 segundos"), std::string::npos)
        << server.Console();

    fs::remove(home / "vidozi-espera.txt");
    setState("[VIDOZI]\nSEND_FILES=0\nIN_PROCESS=0\n");
    restart(kept);
}

}  // namespace vidozi_tests
