// The daily e-signature run end to end, on the job test server: the notes of a day, read from
// the documents the commitment, liquidation and payment routes store, printed through the real
// report engine with their note printers and sent with their signers to a stand-in e-signature
// service on a local port, which records every body and answers what the test says; the notes
// each document kind gives; the skips, the conflicts, the failure that ends a run, the token
// kept out of the log; and the state file's claim: a catch-up of several days runs job after
// job, and concurrent requests start one.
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
#include <iterator>
#include <mutex>
#include <nlohmann/json.hpp>
#include <string>
#include <thread>
#include <vector>

#include "ReinfPayments.hpp"
#include "Session.hpp"
#include "framework/Base64.hpp"

namespace vidozi_tests {

using TJson = nlohmann::ordered_json;
using namespace std::chrono_literals;
namespace fs = std::filesystem;

const std::string kRoute = "/api/v1/torvane/contabil/vidozi/document/";
const char* const kToken = "segredo-do-vidozi";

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

class ViDoziTest : public reinf_payments::TReinfPaymentSuite {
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
        Registers();
        Creditor(10, "Fornecedor de Teste", "F", "52998224725");
        auto db = Session->Database();
        db->ExecuteSql("UPDATE CON_ENTIDADE SET ENT_NOME = 'Prefeitura de Teste' WHERE ENT_CODIGO = 1");
        db->ExecuteSql("UPDATE OR INSERT INTO CON_ENTIDADE (ENT_CODIGO, ENT_NOME) VALUES (2,"
                       " 'Câmara de Teste') MATCHING (ENT_CODIGO)");
        // Signatories of the commitment note (tag 15), at entity level and for the organ and
        // unit of the appropriations: 1 and 2 for entity 1, 3 (no e-mail) for entity 2, 4 for
        // entity 3. No one signs the liquidation and payment notes.
        const struct {
            int Code;
            const char* Name;
            const char* Cpf;
            const char* Email;
            int Entity;
        } signers[] = {{1, "Maria Prefeita", "52998224725", "maria@teste.invalid", 1},
                       {2, "João Contador", "11144477735", "joao@teste.invalid", 1},
                       {3, "Sem E-mail", "12345678909", " ", 2},
                       {4, "Ana Presidente", "98765432100", "ana@teste.invalid", 3}};
        for (const auto& s : signers) {
            db->ExecuteSql("INSERT INTO CON_ASSINATURAS (CODIGO, NOME, CARGO, ASS_CPF, ASS_EMAIL,"
                           " DT_INICIAL, DT_FINAL) VALUES (?, ?, 'Cargo', ?, ?, '2024-01-01',"
                           " '2024-12-31')",
                           {s.Code, s.Name, s.Cpf, s.Email});
            db->ExecuteSql("INSERT INTO CON_ASSINATURAS_ENTIDADE (CODIGO_ASSINATURA, ENT_CODIGO)"
                           " VALUES (?, ?)",
                           {s.Code, s.Entity});
            db->ExecuteSql("INSERT INTO CON_RELAT_ASSIN (COD_RELATORIO, COD_ASSIN, SISTEMA, ORDEM)"
                           " VALUES (15, ?, 'C', ?)",
                           {s.Code, s.Code});
            db->ExecuteSql("INSERT INTO CON_UNI_ASSIN (ID, ASS_CODIGO, COD_RELATORIO, SISTEMA,"
                           " ORDEM, ORG_ORGAO, ORG_UNIDADE) VALUES (?, ?, 15, 'C', ?, '02', '01')",
                           {900 + s.Code, s.Code, s.Code});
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
        db->ExecuteSql("DELETE FROM CON_ASSIN_VIDOZI");
        db->ExecuteSql("DELETE FROM CON_CONFIGURACOES");
        db->ExecuteSql("INSERT INTO CON_CONFIGURACOES (ID, ENT_CODIGO, HOST_API_VIDOZI, TOKEN_VIDOZI,"
                       " QTD_DIAS_VIDOZI) VALUES (1, 1, ?, ?, 5)",
                       {"http://127.0.0.1:" + std::to_string(Service()->Port), kToken});
    }

    // A commitment of entity AEntity on ADate ("dd/mm/2024"), liquidated and paid the same day
    // through the routes: the notes of tags 15, 47 and 17.
    static reinf_payments::TPaid Note(int AEntity, const char* ADate, double AValue = 1000.10) {
        reinf_payments::TPayment payment{10};
        payment.Natures.clear();
        payment.Entity = AEntity;
        payment.Date = ADate;
        payment.Value = AValue;
        return Pay(payment);
    }
    static TAnswer Run(const std::string& AQuery = "?dateDocument=15/03/2024",
                       const httplib::Headers& AHeaders = {}) {
        return Answer(Session->Client().Get(kRoute + AQuery, AHeaders));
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
    const auto paid = Note(1, "15/03/2024");
    ASSERT_FALSE(paid.Payment.empty());
    const int number = paid.Commitment["empNEmpenho"];
    const std::string id = std::to_string(paid.Commitment["id"].get<int>());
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
    EXPECT_EQ(document["number"], number);
    EXPECT_EQ(document["year"], 2024);
    EXPECT_EQ(document["date"], "15/03/2024");
    EXPECT_EQ(document["auto_close"], true);
    EXPECT_EQ(document["id_externo"], id);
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
              id + "|" + id + "|1|2024-03-15");
    // The liquidation and payment notes of the day have no signatory.
    for (const char* tag : {"47", "17"})
        EXPECT_TRUE(Session->Server().WaitConsole(
            std::string("Não foi encontrada nenhuma assinatura para o relatório de Tag ") + tag +
            " entidade 1"))
            << Session->Server().Console();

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
    // No send of the commitment's note is known: the conflict itself is stored.
    const auto paid = Note(1, "18/03/2024");
    ASSERT_FALSE(paid.Commitment.empty());
    const int number = paid.Commitment["empNEmpenho"];
    const std::string day = "?dateDocument=18/03/2024";
    Service()->Reply("criar", 409, R"({"message":"Documento já existe"})");
    EXPECT_EQ(Run(day).Status, 200);
    EXPECT_EQ(Value("SELECT STATUS FROM CON_ASSIN_VIDOZI"), "Conflict");
    EXPECT_EQ(Value("SELECT CONTENT_BASE64 FROM CON_ASSIN_VIDOZI"),
              R"(409-{"message":"Documento já existe"})");
    // The external key is the id of the note's own row.
    EXPECT_EQ(Value("SELECT ID_EXTERNO FROM CON_ASSIN_VIDOZI"),
              std::to_string(paid.Commitment["id"].get<int>()));
    ASSERT_EQ(Service()->Calls().size(), 1u);

    // A stored send with the service's id: the document is queried; only a 201 is stored.
    Session->Database()->ExecuteSql("UPDATE CON_ASSIN_VIDOZI SET ID_DOCUMENT = 777, STATUS = 'Pendente'");
    Service()->Reset();
    Service()->Reply("criar", 409, "{}");
    Service()->Reply("consultar", 200, R"({"document":{"id":777,"status":"Assinado"}})");
    EXPECT_EQ(Run(day).Status, 200);
    auto calls = Service()->Calls();
    ASSERT_EQ(calls.size(), 2u);
    EXPECT_EQ(calls[1].Path, "/documento/restAPI/consultar/777");
    EXPECT_EQ(calls[1].Token, kToken);
    EXPECT_EQ(calls[1].Body, calls[0].Body);
    EXPECT_EQ(Value("SELECT STATUS FROM CON_ASSIN_VIDOZI"), "Pendente");
    Service()->Reply("consultar", 201,
                     R"({"document":{"id":777,"status":"Assinado","type":"nota","filename":"r.pdf",
                     "year":2024}})");
    EXPECT_EQ(Run(day).Status, 200);
    EXPECT_EQ(Value("SELECT COUNT(*) FROM CON_ASSIN_VIDOZI"), "1");
    EXPECT_EQ(Value("SELECT STATUS || '|' || CONTENT_BASE64 || '|' || NUMBER FROM CON_ASSIN_VIDOZI"),
              "Assinado|r.pdf|" + std::to_string(number));

    // Another status is logged, nothing stored.
    Session->Database()->ExecuteSql("DELETE FROM CON_ASSIN_VIDOZI");
    Service()->Reset();
    Service()->Reply("criar", 503, "{}");
    EXPECT_EQ(Run(day).Status, 200);
    EXPECT_EQ(Value("SELECT COUNT(*) FROM CON_ASSIN_VIDOZI"), "0");
    EXPECT_TRUE(Session->Server().WaitConsole("503 Service Unavailable")) << Session->Server().Console();
    EXPECT_EQ(Session->Server().Console().find(kToken), std::string::npos);
}

TEST_F(ViDoziTest, SkipsAndAFailureThatEndsTheRun) {
    // Entity 2's signer has no e-mail, and entity 2 has no settings; its liquidation note has
    // no signatory.
    const auto skipped = Note(2, "19/03/2024");
    ASSERT_FALSE(skipped.Commitment.empty());
    EXPECT_EQ(Run("?dateDocument=19/03/2024").Status, 200);
    EXPECT_TRUE(Service()->Calls().empty());
    EXPECT_TRUE(Session->Server().WaitConsole("O e-mail do signatário cód. 3 não pode ser vazio."));
    EXPECT_TRUE(Session->Server().WaitConsole("Configure as informações da API ViDozi"));
    EXPECT_TRUE(Session->Server().WaitConsole(
        "Não foi encontrada nenhuma assinatura para o relatório de Tag 47 entidade 2"));

    // With settings for entity 2 the faulty signer skips the note all the same.
    auto db = Session->Database();
    db->ExecuteSql(
        "INSERT INTO CON_CONFIGURACOES (ID, ENT_CODIGO, HOST_API_VIDOZI, TOKEN_VIDOZI) VALUES (2,"
        " 2, ?, 't')",
        {"http://127.0.0.1:" + std::to_string(Service()->Port)});
    EXPECT_EQ(Run("?dateDocument=19/03/2024&numberDocument=" +
                  std::to_string(skipped.Commitment["empNEmpenho"].get<int>()))
                  .Status,
              200);
    EXPECT_TRUE(Session->Server().WaitConsole("Ajuste o cadastro de Assinaturas"));
    EXPECT_TRUE(Service()->Calls().empty());

    // A note whose print fails ends the run: the notes after it (the notes go by entity and
    // tag) wait. Entity 2's register row is gone, so its commitment note does not print.
    db->ExecuteSql("UPDATE CON_ASSINATURAS SET ASS_EMAIL = 'sem@teste.invalid' WHERE CODIGO = 3");
    db->ExecuteSql(
        "INSERT INTO CON_CONFIGURACOES (ID, ENT_CODIGO, HOST_API_VIDOZI, TOKEN_VIDOZI) VALUES (3,"
        " 3, ?, ?)",
        {"http://127.0.0.1:" + std::to_string(Service()->Port), kToken});
    const auto failing = Note(2, "20/03/2024");
    const auto waiting = Note(3, "20/03/2024");
    ASSERT_FALSE(failing.Commitment.empty());
    ASSERT_FALSE(waiting.Commitment.empty());
    db->ExecuteSql("DELETE FROM CON_ENTIDADE WHERE ENT_CODIGO = 2");
    EXPECT_EQ(Run("?dateDocument=20/03/2024").Status, 200);
    EXPECT_TRUE(Session->Server().WaitConsole("[TViDoziController.doList] Exception"))
        << Session->Server().Console();
    EXPECT_TRUE(Session->Server().WaitConsole("Entidade 2 não encontrada."));
    EXPECT_TRUE(Service()->Calls().empty());
    // The filters: only entity 3's commitment note is sent.
    const int number = waiting.Commitment["empNEmpenho"];
    EXPECT_EQ(Run("?dateDocument=20/03/2024&tagRelatorio=15&numberDocument=" +
                      std::to_string(number),
                  {{"entCodigo", "3"}})
                  .Status,
              200);
    db->ExecuteSql("INSERT INTO CON_ENTIDADE (ENT_CODIGO, ENT_NOME) VALUES (2, 'Câmara de Teste')");
    db->ExecuteSql("UPDATE CON_ASSINATURAS SET ASS_EMAIL = ' ' WHERE CODIGO = 3");
    const auto calls = Service()->Calls();
    ASSERT_EQ(calls.size(), 1u) << Session->Server().Console();
    EXPECT_EQ(calls[0].Body["document"]["number"], number);
    EXPECT_EQ(calls[0].Body["document"]["id_externo"],
              std::to_string(waiting.Commitment["id"].get<int>()));
}

// The notes a day's documents give, one per document of that date and exercise: the number
// is the commitment's, the organ and unit the appropriation's, the id the document's own.
TEST_F(ViDoziTest, TheNotesOfADayAreItsDocuments) {
    // The day before gives none of them (commitments go in date order).
    Note(1, "21/03/2024");
    const auto paid = Note(1, "22/03/2024");
    ASSERT_FALSE(paid.Payment.empty());
    Annul(paid, 1, "22/03/2024", 100);
    // A commitment left open the same day, annulled in part.
    const TJson open = Saved(
        "empenho", Send(1, 3, "POST", "empenho/",
                        {{"empData", "22/03/2024"}, {"desCodreduzido", Appropriation(1)},
                         {"desSubelemento", "44"}, {"creCodigo", 10}, {"tdespCodigo", 1},
                         {"empHistorico", "Em aberto"}, {"empValor", 500}, {"empRef", 5},
                         {"empSupFundos", 0}, {"empenhoFonte", TJson::array({Source(500)})},
                         {"empenhoContaFonteArray", TJson::array({{{"cocCodigo", Account(1)}}})}}));
    ASSERT_FALSE(open.empty());
    Saved("anulação do empenho",
          Send(1, 3, "POST", "empenho/anulacao/",
               {{"idEmpenho", open["id"]}, {"anuData", "22/03/2024"},
                {"anuHistorico", "Anulação parcial"}, {"anuValor", 120.5}, {"anuTipo", 1},
                {"anulCodigomotivo", 5},
                {"conEmpenhoAnulacaoFonteArray",
                 {{{"iduso", 1}, {"fonte", 500}, {"desdobramento", 0}, {"valorAnulacao", 120.5}}}}}));
    const int openNumber = open["empNEmpenho"];
    const int voided = std::stoi(
        Value("SELECT ID FROM CON_EMPENHO_ANULACAO WHERE ID_EMPENHO = " +
              std::to_string(open["id"].get<int>())));
    const int voidedCode = std::stoi(
        Value("SELECT ANU_CODIGO FROM CON_EMPENHO_ANULACAO WHERE ID = " + std::to_string(voided)));
    const int number = paid.Commitment["empNEmpenho"];
    const auto id = [](const TJson& ADocument) { return ADocument["id"].get<int>(); };
    const std::string payment = std::to_string(id(paid.Payment));
    const int order = std::stoi(Value("SELECT O.OP_NUMERO FROM CON_PAGAMENTO P JOIN CON_OP O ON"
                                      " O.ID = P.ID_OP WHERE P.ID = " + payment));
    const int annulment = std::stoi(
        Value("SELECT ID FROM CON_PAGAMENTO_ANUL WHERE ID_PAGAMENTO = " + payment));
    const int liquidation = paid.Liquidation["liqNumero"];
    const int paymentNumber = paid.Payment["pagNumero"];
    const struct {
        int Tag;
        const char* Tipo;
        int Number, Liq, Pag, Op, Anu, Id;
    } kinds[] = {
        {15, "EM", number, 0, 0, 0, 0, id(paid.Commitment)},
        {15, "EM", openNumber, 0, 0, 0, 0, id(open)},
        {17, "PG", number, liquidation, paymentNumber, order, 0, id(paid.Payment)},
        {20, "AE", openNumber, 0, 0, 0, voidedCode, voided},
        {47, "LQ", number, liquidation, 0, 0, 0, id(paid.Liquidation)},
        {152, "AP", number, liquidation, paymentNumber, order, 1, annulment},
    };
    auto list = Session->Database()->GetDataSet(
        "SELECT * FROM SP_LX_LIST_DOCUMENTS(2024, '2024-03-22') ORDER BY TAGRELATORIO, EMP_N_EMPENHO");
    TClientDataSet& rows = list->DataSet();
    size_t count = 0;
    for (rows.First(); !rows.Eof(); rows.Next(), ++count) {
        ASSERT_LT(count, std::size(kinds));
        const auto& k = kinds[count];
        const auto text = [&](const char* AColumn) { return rows.ValueByName(AColumn).AsString(); };
        const auto integer = [&](const char* AColumn) {
            return static_cast<int>(rows.ValueByName(AColumn).AsInteger());
        };
        SCOPED_TRACE(k.Tag);
        EXPECT_EQ(integer("TAGRELATORIO"), k.Tag);
        EXPECT_EQ(text("TIPO"), k.Tipo);
        EXPECT_EQ(integer("EMP_N_EMPENHO"), k.Number);
        EXPECT_EQ(integer("ENT_CODIGO"), 1);
        EXPECT_EQ(text("ENT_NOME"), "Prefeitura de Teste");
        EXPECT_EQ(integer("EXE_ANO"), 2024);
        EXPECT_EQ(integer("EMP_ANO"), 2024);
        EXPECT_EQ(text("EMP_DATA").substr(0, 10), "22/03/2024");
        EXPECT_EQ(text("DES_ORGAO"), "02");
        EXPECT_EQ(text("DES_UNIDADE"), "01");
        EXPECT_EQ(integer("LIQ_NUMERO"), k.Liq);
        EXPECT_EQ(integer("PAG_NUMERO"), k.Pag);
        EXPECT_EQ(integer("OP_NUMERO"), k.Op);
        EXPECT_EQ(integer("ANU_CODIGO"), k.Anu);
        EXPECT_EQ(integer("ID"), k.Id);
    }
    EXPECT_EQ(count, std::size(kinds));
    // Another exercise has none of them.
    EXPECT_EQ(Value("SELECT COUNT(*) FROM SP_LX_LIST_DOCUMENTS(2023, '2024-03-22')"), "0");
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
