#include <gtest/gtest.h>
#include <httplib.h>

#include <algorithm>
#include <mutex>
#include <nlohmann/json.hpp>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "Session.hpp"
#include "framework/ReopeningCode.hpp"

// The accounting months ("competencia/"): a month's walk through its status operations with
// their refusal texts, for an entity alone and for the consolidated set; the notice of a
// closed month; the protocol of a month; the reopening key and its counter-key; the generic
// save.
//
// Entities: 1 (seeded) and 2 are consolidated; 3 is of type 2 and always acts alone.
namespace competencia_tests {

using TJson = nlohmann::ordered_json;

const std::string kRoot = "/api/v1/torvane/contabil/competencia/";

// This system's server as the notice of a closed month reaches it: the bodies posted to
// "wsMessage", registered in ENTIDADE_TORVANE as system 1.
class TNoticeStandIn {
public:
    explicit TNoticeStandIn(const std::shared_ptr<IConnection>& ADatabase) {
        FServer.Post("/api/v1/torvane/wsMessage",
                     [this](const httplib::Request& ARequest, httplib::Response& AResponse) {
                         std::lock_guard<std::mutex> lock(FLock);
                         FBodies.push_back(ARequest.body);
                         AResponse.set_content("{\"status\":true}", "application/json");
                     });
        const int port = FServer.bind_to_any_port("127.0.0.1");
        FServing = std::thread([this] { FServer.listen_after_bind(); });
        ADatabase->ExecuteSql(
            "INSERT INTO ENTIDADE_TORVANE (ID, ENT_CODIGO, ID_SISTEMA, IP, PORTA) VALUES (901, 1,"
            " 1, '127.0.0.1', ?)",
            {TFieldValue(static_cast<int64_t>(port))});
    }
    ~TNoticeStandIn() {
        FServer.stop();
        FServing.join();
    }
    std::vector<std::string> Bodies() {
        std::lock_guard<std::mutex> lock(FLock);
        return FBodies;
    }

private:
    httplib::Server FServer;
    std::thread FServing;
    std::mutex FLock;
    std::vector<std::string> FBodies;
};

class CompetenciaTest : public testing_support::TSessionSuite {
protected:
    static void SetUpTestSuite() {
        // Four exercises of their own, opened in order.
        StartSession("", {"INSERT INTO CON_EXERCICIO (EXE_ANO, EXE_FECHADO) VALUES (2031, 0)",
                          "INSERT INTO CON_EXERCICIO (EXE_ANO, EXE_FECHADO) VALUES (2032, 0)",
                          "INSERT INTO CON_EXERCICIO (EXE_ANO, EXE_FECHADO) VALUES (2033, 0)",
                          "INSERT INTO CON_EXERCICIO (EXE_ANO, EXE_FECHADO) VALUES (2034, 0)"});
        if (::testing::Test::HasFatalFailure())
            return;
        auto db = Session->Database();
        for (const char* sql :
             {"UPDATE CON_ENTIDADE SET TIPO_UNIDADEG = 1 WHERE ENT_CODIGO = 1",
              "INSERT INTO CON_ENTIDADE (ENT_CODIGO, ENT_NOME, TIPO_UNIDADEG) VALUES (2, 'Fundo', 4)",
              "INSERT INTO CON_ENTIDADE (ENT_CODIGO, ENT_NOME, TIPO_UNIDADEG) VALUES (3, 'Consórcio',"
              " 2)",
              "UPDATE INFO_CLIENTE SET CNPJ = '12345678000195' WHERE ID = 1"})
            db->ExecuteSql(sql);
        Notices = new TNoticeStandIn(db);
    }
    static void TearDownTestSuite() {
        delete Notices;
        Notices = nullptr;
        TSessionSuite::TearDownTestSuite();
    }

    static httplib::Headers Context(int AEntity, int AYear, int AMonth) {
        return {{"entidade", std::to_string(AEntity)},
                {"exercicio", std::to_string(AYear)},
                {"competencia", std::to_string(AMonth)}};
    }
    static TAnswer Operation(const std::string& APath, const httplib::Headers& AContext) {
        return Answer(Session->Client().Post(kRoot + APath, AContext, "{}", "application/json"));
    }
    static TAnswer Get(const std::string& APath, const httplib::Headers& AContext) {
        return Answer(Session->Client().Get(kRoot + APath, AContext));
    }
    // The status of each stored entity's month, "1:0,2:0".
    static std::string Statuses(int AYear, int AMonth) {
        auto rows = Session->Database()->GetDataSet(
            "SELECT ENT_CODIGO, COM_STATUS FROM CON_COMPETENCIA WHERE EXE_ANO = :A AND"
            " COM_CODIGO = :M ORDER BY ENT_CODIGO",
            false);
        rows->addParameter("A", AYear).addParameter("M", AMonth).open();
        std::string text;
        auto& data = rows->DataSet();
        for (data.First(); !data.Eof(); data.Next())
            text += (text.empty() ? "" : ",") + data.ValueByName("ENT_CODIGO").AsString() + ":" +
                    data.ValueByName("COM_STATUS").AsString();
        return text;
    }

    // The counter-key that releases month AMes in the context, as the maker's support makes it
    // from the reopening key the route gives.
    static std::string CounterKey(const httplib::Headers& AContext, int AMes) {
        const TAnswer key = Get("contrachave/" + std::to_string(AMes), AContext);
        const std::string reopening = key.Body["data"].value("ContraChave", "");
        const std::string hash = TLibFunctions::RC4Hash(TLibFunctions::destroca(reopening),
                                                        TLibFunctions::kReopeningCodePassword);
        return hash.substr(0, 15) + hash.substr(hash.size() - 16);
    }
    // APath with the counter-key of its month when it reopens one.
    static std::string WithKey(const std::string& APath, const httplib::Headers& AContext) {
        if (APath.rfind("cancelar", 0) != 0)
            return APath;
        const int month = std::stoi(APath.substr(APath.rfind('/') + 1));
        return APath + "?contrachave=" + CounterKey(AContext, month);
    }

    struct TStep {
        std::string Path;   // after "competencia/"
        int Month;          // the request's current month
        int Status;         // expected answer
        std::string Text;   // found in the answer
        std::string Stored; // the month's rows afterwards
    };
    static void Walk(int AEntity, int AYear, const std::vector<TStep>& ASteps) {
        for (const TStep& step : ASteps) {
            const httplib::Headers context = Context(AEntity, AYear, step.Month);
            const TAnswer answer = Operation(WithKey(step.Path, context), context);
            EXPECT_EQ(answer.Status, step.Status) << step.Path << ": " << answer.Body.dump();
            EXPECT_NE(answer.Body.dump().find(step.Text), std::string::npos)
                << step.Path << ": " << answer.Body.dump();
            const int month = std::stoi(step.Path.substr(step.Path.rfind('/') + 1));
            if (month <= 12) {
                EXPECT_EQ(Statuses(AYear, month), step.Stored) << step.Path;
            }
        }
    }

    static TNoticeStandIn* Notices;
};

TNoticeStandIn* CompetenciaTest::Notices = nullptr;

const std::string kNotOpen =
    "O mês atual não está (ABERTO). Para executar esta opção selecione um mês (ABERTO).";
const std::string kNotClosed =
    "O mês atual não está (FECHADO). Para executar esta opção selecione um mês (FECHADO).";
const std::string kNotFinalised =
    "O mês atual não está (ENCERRADO). Para executar esta opção selecione um mês (ENCERRADO).";

TEST_F(CompetenciaTest, MonthWalkOfAnEntityAlone) {
    Walk(3, 2031,
         {{"fechamento/n/1", 1, 400, kNotOpen, ""},
          {"encerramento/n/1", 1, 400, kNotClosed, ""},
          {"cancelarfechamento/n/1", 1, 400, kNotClosed, ""},
          {"cancelarencerramento/n/1", 1, 400, kNotFinalised, ""},
          {"abertura/n/1", 1, 200, "\"statusCompetencia\":\"Aberto\"", "3:0"},
          {"abertura/n/2", 1, 400,
           "Os meses anteriores devem estar fechados para que o sistema possa prosseguir. Você "
           "deve Encerrar o(s) mês(es) de 1. Na(s) entidade(s) 3.",
           ""},
          {"cancelarfechamento/n/1", 1, 400, kNotClosed, "3:0"},
          {"fechamento/n/1", 1, 200, "\"statusCompetencia\":\"Fechado\"", "3:1"},
          {"abertura/n/2", 2, 200, "\"mes\":\"Fevereiro\"", "3:0"},
          {"fechamento/n/2", 2, 200, "\"comStatus\":1", "3:1"},
          {"abertura/n/3", 3, 400,
           "Os meses anteriores devem estar encerrados para que o sistema possa prosseguir. Você "
           "deve Encerrar o(s) mês(es) de 1,2. Na(s) entidade(s) 3.",
           ""},
          {"encerramento/n/2", 2, 400, "Você deve Encerrar o(s) mês(es) de 1,2. Na(s) entidade(s) 3.",
           "3:1"},
          {"encerramento/n/1", 2, 200, "\"statusCompetencia\":\"Encerrado\"", "3:2"},
          {"abertura/n/13", 13, 400,
           "Foi detectado que os doze meses referentes a este exercício já foram inicializados... "
           "Sendo assim, você deve inicializar um novo exercício.",
           ""},
          {"cancelarencerramento/n/1", 2, 200, "\"statusCompetencia\":\"Aberto\"", "3:0"},
          {"cancelarfechamento/n/2", 2, 200, "\"comStatus\":0", "3:0"},
          {"reabrir/n/1", 2, 400, "\"error\":\"O valor informado no tipo não é válido.\"", "3:0"},
          {"fechamento/x/1", 2, 400, "\"data\":\"Não foi possível salvar  da  competência\"",
           "3:0"}});
    // The marker of the month's status, also copied into the book-generation registry.
    auto db = Session->Database();
    const std::string marker = db->GetValueFromSql(
        "SELECT STATUS_MES FROM CON_COMPETENCIA WHERE EXE_ANO = 2031 AND ENT_CODIGO = 3 AND"
        " COM_CODIGO = 1")["STATUS_MES"].AsString();
    EXPECT_EQ(marker.size(), 36u);
    EXPECT_EQ(marker.substr(0, 1) + marker.substr(33), "0010") << marker;
    EXPECT_EQ(db->GetValueFromSql("SELECT STATUS_MES FROM CON_NCGERACAO_LIVROS WHERE EXE_ANO ="
                                  " 2031 AND ENT_CODIGO = 3 AND MES = 1")["STATUS_MES"].AsString(),
              marker);
    EXPECT_EQ(db->GetValueFromSql("SELECT LIST(MES || ':' || ENT_CODIGO) L FROM (SELECT MES,"
                                  " ENT_CODIGO FROM CON_NCGERACAO_LIVROS WHERE EXE_ANO = 2031 AND"
                                  " MES IN (0, 99) ORDER BY MES, ENT_CODIGO)")["L"].AsString(),
              "0:1,0:2,0:3,99:1,99:2,99:3");
    // One reopening row per cancellation, with the month the user was in.
    EXPECT_EQ(db->GetValueFromSql("SELECT LIST(R_TIPO || R_MES || '/' || R_ANO || '/' || USER_ID)"
                                  " L FROM (SELECT * FROM CON_REABRE_MES WHERE R_ANO = 2031 ORDER"
                                  " BY R_CODIGO)")["L"].AsString(),
              "E2/2031/1,F2/2031/1");

    // The lists: the months of the query's entity and exercise; the opening list of the
    // request's month, or with every month and the registry's 0 and 99 for a cancellation.
    TAnswer list = Get("?entCodigo=3&exeAno=2031", Context(3, 2031, 2));
    ASSERT_EQ(list.Status, 200) << list.Body.dump();
    std::string months;
    for (const auto& row : list.Body["data"]["conCompetencias"])
        months += row.value("mes", "") + "/" + row.value("statusCompetencia", "") + ";";
    EXPECT_EQ(months, "Janeiro/Aberto;Fevereiro/Aberto;");
    TAnswer opening = Get("entidade/abertura", Context(3, 2031, 2));
    ASSERT_EQ(opening.Status, 200) << opening.Body.dump();
    ASSERT_EQ(opening.Body["data"]["conCompetencias"].size(), 1u) << opening.Body.dump();
    EXPECT_EQ(opening.Body["data"]["conCompetencias"][0].value("mesInicialiazacao", ""), "Março");
    TAnswer all = Get("entidade/cancelarencerramento", Context(3, 2031, 2));
    ASSERT_EQ(all.Status, 200) << all.Body.dump();
    months.clear();
    for (const auto& row : all.Body["data"]["conCompetencias"])
        months += row.value("mes", "") + ";";
    EXPECT_EQ(months, "Orçamento;Carga Inicial;Janeiro;Fevereiro;");
    EXPECT_EQ(Get("entidade/abertura", Context(3, 2031, 7)).Body["data"], TJson::object());
}

TEST_F(CompetenciaTest, MonthWalkOfTheConsolidatedSet) {
    // Entity 1 opens for the whole consolidated set (not for entity 3).
    Walk(1, 2032,
         {{"abertura/n/1", 1, 200, "\"comStatus\":0", "1:0,2:0"},
          {"fechamento/s/1", 1, 200, "\"comStatus\":1", "1:1,2:1"},
          {"abertura/s/2", 2, 200, "\"comStatus\":0", "1:0,2:0"},
          {"fechamento/s/2", 2, 200, "\"comStatus\":1", "1:1,2:1"},
          {"encerramento/s/2", 2, 400,
           "Você deve Encerrar o(s) mês(es) de 1,2. Na(s) entidade(s) 1,2.", "1:1,2:1"},
          {"encerramento/s/1", 2, 200, "\"comStatus\":2", "1:2,2:2"},
          {"cancelarencerramento/n/1", 2, 200, "\"comStatus\":0", "1:0,2:2"}});
    // Entity 2 lacks month 3 that entity 1 has.
    auto db = Session->Database();
    db->ExecuteSql("INSERT INTO CON_COMPETENCIA (EXE_ANO, ENT_CODIGO, COM_CODIGO, COM_STATUS)"
                   " VALUES (2032, 1, 3, 2)");
    TAnswer missing = Operation("abertura/s/4", Context(1, 2032, 3));
    EXPECT_EQ(missing.Status, 400);
    EXPECT_NE(missing.Body.dump().find("A competência Março não foi aberta na entidade 2. Por "
                                       "favor faça a abertura da competencia na entidade"),
              std::string::npos)
        << missing.Body.dump();

    // Closing told the users of the consolidated set through this system's server (the
    // closings of the other tests' entities were told too).
    TJson notice;
    for (const std::string& body : Notices->Bodies()) {
        const TJson parsed = TJson::parse(body);
        if (parsed.value("internalEntity", "") == "1") {
            notice = parsed;
            break;
        }
    }
    ASSERT_TRUE(notice.is_object()) << Session->Server().Console();
    EXPECT_EQ(notice.value("typeMessage", ""), "3");
    EXPECT_EQ(notice.value("typeProcess", ""), "5");
    EXPECT_EQ(notice.value("internalEntity", ""), "1");
    EXPECT_EQ(notice.value("entidadesSelecionadas", ""), "1,2");
    EXPECT_EQ(notice.value("armazena", false), true);
    EXPECT_EQ(notice["message"].value("data", "").rfind(
                  "A competência de Janeiro foi fechada pelo usuário ", 0),
              0u)
        << notice.dump();
}

TEST_F(CompetenciaTest, ProtocolOfAMonth) {
    auto db = Session->Database();
    db->ExecuteSql("UPDATE OR INSERT INTO CON_NCGERACAO_LIVROS (EXE_ANO, ENT_CODIGO, MES,"
                   " PROTOCOLO, DATA_PROTOCOLO, VERSAO_PROTOCOLO, USUARIO_PROTOCOLO) VALUES (2033,"
                   " 2, 4, 'TCE-771', '2033-05-10 14:30:00', 'v2', 'ana')");
    db->ExecuteSql("UPDATE OR INSERT INTO CON_NCGERACAO_LIVROS (EXE_ANO, ENT_CODIGO, MES)"
                   " VALUES (2033, 1, 4)");
    struct TCase {
        std::string Path;
        int Status;
        std::string Text;
    } cases[] = {
        {"protocolo/s/4", 200,
         "{\"Protocolo\":\"TCE-771 - Entidade: 2\",\"ProtocoloRemovido\":\"10/05/2033 "
         "14:30:00Por: ana\"}"},
        {"protocolo/n/4", 200, "{\"Protocolo\":\"\",\"ProtocoloRemovido\":\"\"}"},
        {"protocolo/N/99", 200, "{\"Protocolo\":\"\",\"ProtocoloRemovido\":\"\"}"},
        {"protocolo/n/13", 400, "\"error\":\"O valor informado no mês não é válido.\""},
        {"protocolo/x/4", 400, "\"error\":\"O valor informado no consolidado não é válido.\""}};
    for (const TCase& c : cases) {
        const TAnswer answer = Get(c.Path, Context(1, 2033, 4));
        EXPECT_EQ(answer.Status, c.Status) << c.Path << ": " << answer.Body.dump();
        EXPECT_NE(answer.Body.dump().find(c.Text), std::string::npos)
            << c.Path << ": " << answer.Body.dump();
    }
    EXPECT_NE(Get("protocolo/n/13", Context(1, 2033, 4)).Body.dump().find(
                  "\"data\":\"Falha ao requisitar o protocolo da competência \""),
              std::string::npos);
}

TEST_F(CompetenciaTest, CounterKeyRoundTrip) {
    const TAnswer key = Get("contrachave/5", Context(1, 2034, 6));
    ASSERT_EQ(key.Status, 200) << key.Body.dump();
    const std::string reopening = key.Body["data"].value("ContraChave", "");
    ASSERT_EQ(reopening.size(), 46u) << reopening;
    EXPECT_EQ(std::count(reopening.begin(), reopening.end(), '.'), 11);
    // Unscrambled: filler, the client's CNPJ, client code, system code, filler, the current
    // month, the year, the month released, the year and the filler block.
    const std::string filler(1, TLibFunctions::kReopeningFillerDigit);
    EXPECT_EQ(TLibFunctions::destroca(reopening),
              filler + "12345678000195" + "000" + "01" + filler + "06" + "34" + "05" + "34" +
                  TLibFunctions::kReopeningFillerBlock);
    const std::string hash = TLibFunctions::RC4Hash(TLibFunctions::destroca(reopening),
                                                    TLibFunctions::kReopeningCodePassword);
    const std::string counter = hash.substr(0, 15) + hash.substr(hash.size() - 16);
    ASSERT_EQ(counter.size(), 31u);

    struct TCase {
        std::string Query;
        int Status;
        std::string Text;
    } cases[] = {
        {"validacontrachave/n/5?contrachave=" + counter, 200, "{\"Chave\":\"" + counter + "\"}"},
        {"validacontrachave/n/5?contrachave=" + counter.substr(1) + "0", 200,
         "{\"Chave\":\"incorreta\"}"},
        {"validacontrachave/n/5", 400,
         "\"error\":\"O valor informado na contrachave não é válido.\""},
        {"validacontrachave/n/14?contrachave=1", 400, "O valor informado no mês não é válido."},
        {"validacontrachave/z/5?contrachave=1", 400,
         "O valor informado no consolidado não é válido."}};
    for (const TCase& c : cases) {
        const TAnswer answer = Get(c.Query, Context(1, 2034, 6));
        EXPECT_EQ(answer.Status, c.Status) << c.Query << ": " << answer.Body.dump();
        EXPECT_NE(answer.Body.dump().find(c.Text), std::string::npos)
            << c.Query << ": " << answer.Body.dump();
    }
    // The code of another exercise does not release this one.
    EXPECT_NE(Get("validacontrachave/n/5?contrachave=" + counter, Context(1, 2035, 6))
                  .Body.dump()
                  .find("{\"Chave\":\"incorreta\"}"),
              std::string::npos);
    // A protocolled month is refused even with the right code.
    Session->Database()->ExecuteSql(
        "UPDATE OR INSERT INTO CON_NCGERACAO_LIVROS (EXE_ANO, ENT_CODIGO, MES, PROTOCOLO) VALUES"
        " (2034, 1, 5, 'TCE-9')");
    const TAnswer protocolled =
        Get("validacontrachave/n/5?contrachave=" + counter, Context(1, 2034, 6));
    EXPECT_EQ(protocolled.Status, 400);
    EXPECT_NE(protocolled.Body.dump().find("Existe protocolo gerado para esta competência, não "
                                           "sendo possível realizar este procedimento."),
              std::string::npos)
        << protocolled.Body.dump();
}

TEST_F(CompetenciaTest, ReopeningTakesTheCounterKeyOfItsMonth) {
    // Entity 3 of 2036: January closed, February finalised.
    auto db = Session->Database();
    for (const auto& [month, status] : std::vector<std::pair<int, int>>{{1, 1}, {2, 2}})
        db->ExecuteSql("INSERT INTO CON_COMPETENCIA (EXE_ANO, ENT_CODIGO, COM_CODIGO, COM_STATUS)"
                       " VALUES (2036, 3, ?, ?)",
                       {TFieldValue(month), TFieldValue(status)});
    const httplib::Headers context = Context(3, 2036, 2);
    const std::string january = CounterKey(context, 1), february = CounterKey(context, 2);
    // The key of the same month of another exercise.
    const std::string otherYear = CounterKey(Context(3, 2035, 2), 1);
    const auto reopenings = [&] {
        return db->GetValueFromSql("SELECT COUNT(*) N FROM CON_REABRE_MES WHERE R_ANO = 2036")["N"]
            .AsInteger();
    };
    struct TCase {
        std::string Path;
        std::string Text;
    } refused[] = {
        {"cancelarfechamento/n/1", "O valor informado na contrachave não é válido."},
        {"cancelarfechamento/n/1?contrachave=%20", "O valor informado na contrachave não é válido."},
        {"cancelarfechamento/n/1?contrachave=" + otherYear,
         "A contra-chave informada não libera a competência de Janeiro."},
        {"cancelarencerramento/n/2?contrachave=" + january.substr(1) + "0",
         "A contra-chave informada não libera a competência de Fevereiro."},
        {"cancelarencerramento/n/2", "O valor informado na contrachave não é válido."}};
    for (const TCase& c : refused) {
        const TAnswer answer = Operation(c.Path, context);
        EXPECT_EQ(answer.Status, 400) << c.Path << ": " << answer.Body.dump();
        EXPECT_EQ(answer.Body.value("error", ""), c.Text) << c.Path;
    }
    EXPECT_EQ(Statuses(2036, 1), "3:1");
    EXPECT_EQ(Statuses(2036, 2), "3:2");
    EXPECT_EQ(reopenings(), 0);

    // A protocolled month stays closed even with its own key.
    db->ExecuteSql("UPDATE OR INSERT INTO CON_NCGERACAO_LIVROS (EXE_ANO, ENT_CODIGO, MES,"
                   " PROTOCOLO) VALUES (2036, 3, 2, 'TCE-12')");
    const TAnswer protocolled =
        Operation("cancelarencerramento/n/2?contrachave=" + february, context);
    EXPECT_EQ(protocolled.Status, 400);
    EXPECT_EQ(protocolled.Body.value("error", ""),
              "Existe protocolo gerado para esta competência, não sendo possível realizar este "
              "procedimento.");
    EXPECT_EQ(Statuses(2036, 2), "3:2");
    db->ExecuteSql("UPDATE CON_NCGERACAO_LIVROS SET PROTOCOLO = NULL WHERE EXE_ANO = 2036");

    // Each month's own key reopens it.
    const TAnswer closing = Operation("cancelarfechamento/n/1?contrachave=" + january, context);
    EXPECT_EQ(closing.Status, 200) << closing.Body.dump();
    const TAnswer finalising =
        Operation("cancelarencerramento/n/2?contrachave=" + february, context);
    EXPECT_EQ(finalising.Status, 200) << finalising.Body.dump();
    EXPECT_EQ(Statuses(2036, 1), "3:0");
    EXPECT_EQ(Statuses(2036, 2), "3:0");
    EXPECT_EQ(reopenings(), 2);
}

TEST_F(CompetenciaTest, OnlyAdministratorsCloseFinaliseAndReopen) {
    // An ordinary user of entity 3, created by the administrator in the ordinary users' group.
    ASSERT_EQ(Answer(Session->Client().Put("/api/v1/torvane/contabil/grupo/usuario/",
                                           TJson{{"gruCodigo", 2}, {"gruNome", "USUÁRIOS"}}.dump(),
                                           "application/json"))
                  .Status,
              200);
    const TAnswer saved = Answer(Session->Client().Post(
        "/api/v1/torvane/contabil/user/", {{"entidade", "1"}},
        TJson{{"userName", "CONTADORA"},
              {"userNome", "Contadora"},
              {"userPwshash", testing_support::PasswordHash("senha da contadora")},
              {"gruCodigo", 2},
              {"userGrupo", 2},
              {"userDesabilitado", 0},
              {"entidades", TJson::array({{{"entCodigo", 3}}})}}
            .dump(),
        "application/json"));
    ASSERT_EQ(saved.Status, 200) << saved.Body.dump();
    httplib::Client login("127.0.0.1", Session->Server().Port);
    const auto logged = login.Get(
        "/api/v1/torvane/auth",
        {{"Authorization", testing_support::BasicHeader("CONTADORA", "senha da contadora")}});
    ASSERT_TRUE(logged && logged->status == 201) << (logged ? logged->body : "");
    const std::string token = TJson::parse(logged->body)["data"].value("token", "");
    const auto asOrdinary = [&](const std::string& APath, const httplib::Headers& AContext) {
        httplib::Client client("127.0.0.1", Session->Server().Port);
        client.set_read_timeout(10, 0);
        client.set_bearer_token_auth(token);
        return Answer(client.Post(kRoot + APath, AContext, "{}", "application/json"));
    };

    // Entity 3 of 2037: January open, February closed, March finalised.
    auto db = Session->Database();
    for (const auto& [month, status] : std::vector<std::pair<int, int>>{{1, 0}, {2, 1}, {3, 2}})
        db->ExecuteSql("INSERT INTO CON_COMPETENCIA (EXE_ANO, ENT_CODIGO, COM_CODIGO, COM_STATUS)"
                       " VALUES (2037, 3, ?, ?)",
                       {TFieldValue(month), TFieldValue(status)});
    const httplib::Headers context = Context(3, 2037, 3);
    struct TCase {
        std::string Path;
        std::string Operation;
    } cases[] = {
        {"fechamento/n/1", "fechar competências."},
        {"encerramento/n/2", "encerrar competências."},
        {"cancelarfechamento/n/2?contrachave=" + CounterKey(context, 2),
         "cancelar o fechamento de competências."},
        {"cancelarencerramento/n/3?contrachave=" + CounterKey(context, 3),
         "cancelar o encerramento de competências."}};
    for (const TCase& c : cases) {
        const TAnswer answer = asOrdinary(c.Path, context);
        EXPECT_EQ(answer.Status, 403) << c.Path << ": " << answer.Body.dump();
        EXPECT_EQ(answer.Body.value("error", ""),
                  "Acesso negado: somente administradores podem " + c.Operation)
            << c.Path;
    }
    EXPECT_EQ(Statuses(2037, 1) + ";" + Statuses(2037, 2) + ";" + Statuses(2037, 3),
              "3:0;3:1;3:2");
    // Opening is every user's.
    db->ExecuteSql("UPDATE CON_COMPETENCIA SET COM_STATUS = 2 WHERE EXE_ANO = 2037");
    const TAnswer opened = asOrdinary("abertura/n/4", Context(3, 2037, 4));
    EXPECT_EQ(opened.Status, 200) << opened.Body.dump();
    EXPECT_EQ(Statuses(2037, 4), "3:0");
    // The administrator closes the month the ordinary user could not.
    EXPECT_EQ(Operation("fechamento/n/4", Context(3, 2037, 4)).Status, 200);
    EXPECT_EQ(Statuses(2037, 4), "3:1");
}

TEST_F(CompetenciaTest, GenericSaveFilesNewMonthsUnderTheRequestEntity) {
    const auto save = [](const TJson& ABody) {
        return Answer(Session->Client().Post(kRoot, Context(2, 2035, 1), ABody.dump(),
                                             "application/json"));
    };
    for (int month = 1; month <= 12; ++month) {
        const TAnswer answer =
            save({{"entCodigo", 0}, {"exeAno", 2035}, {"comStatus", -1}, {"comUserAbriu", "ana"}});
        ASSERT_EQ(answer.Status, 200) << answer.Body.dump();
        EXPECT_EQ(answer.Body["data"].value("comCodigo", 0), month);
        EXPECT_EQ(answer.Body["data"].value("entCodigo", 0), 2);
        EXPECT_GT(answer.Body["data"].value("id", 0), 0);
    }
    const TAnswer thirteenth = save({{"entCodigo", 0}, {"exeAno", 2035}});
    EXPECT_EQ(thirteenth.Status, 400);
    EXPECT_NE(thirteenth.Body.dump().find("os doze meses referentes a este exercício já foram"),
              std::string::npos)
        << thirteenth.Body.dump();
    // A put of month 15 is December's row; the other months stay.
    const TAnswer december = Answer(Session->Client().Put(
        kRoot, Context(2, 2035, 1),
        TJson{{"entCodigo", 2}, {"exeAno", 2035}, {"comCodigo", 15}, {"comStatus", 1},
              {"comDataAbre", "01/12/2035"}}
            .dump(),
        "application/json"));
    ASSERT_EQ(december.Status, 200) << december.Body.dump();
    EXPECT_EQ(december.Body["data"].value("comCodigo", 0), 12);
    EXPECT_EQ(Statuses(2035, 12), "2:1");
    EXPECT_EQ(Statuses(2035, 11), "2:0");
    EXPECT_EQ(Session->Database()
                  ->GetValueFromSql("SELECT COUNT(*) N FROM CON_COMPETENCIA WHERE EXE_ANO = 2035")["N"]
                  .AsInteger(),
              12);
}

}  // namespace competencia_tests
