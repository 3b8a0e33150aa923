// The achieved physical goals sent to the e-Sfinge: the GET that assembles, sends and stamps
// the exercise's goals, and the sender route that posts a ready document. The service is the
// local stand-in.
#include <gtest/gtest.h>
#include <httplib.h>

#include <nlohmann/json.hpp>
#include <string>

#include "EsfingeStandIn.hpp"
#include "EsfingeSuite.hpp"
#include "Session.hpp"

namespace esfinge_metas_fisicas_tests {

using esfinge_testing::IniLines;
using esfinge_testing::Json;
using esfinge_testing::TEsfingeStandIn;
using testing_support::TServerProcess;

const char* const kAssembler = "/api/v2/torvane/contabil/esfinge/metasfisicasrealizadas/2222";
const char* const kSender = "/api/v2/torvane/esfinge/planoPluriAnual/metasFisicasRealizadas/2222";
const char* const kRemote = "/planejamento/metafisicarealizada/enviar";
const char* const kFixed = "Não foi possível enviar as Metas Realizadas para o sistema Esfinge";

class EsfingeMetasFisicasTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        StandIn = new TEsfingeStandIn();
        Server = new TServerProcess(IniLines(*StandIn));
        ASSERT_TRUE(esfinge_testing::StartAsAdmin(*Server)) << Server->Console();
        Token = esfinge_testing::AdminToken(*Server);
        ASSERT_FALSE(Token.empty()) << Server->Console();
        auto db = Database();
        for (const char* sql : {
                 esfinge_testing::kProductionUg,
                 "INSERT INTO TI_UNIDADE_MEDIDA (UNMED_CODIGO, UNMED_DESCRICAO) VALUES (1,"
                 " 'Atendimento/mês')",
                 "INSERT INTO PPA_PRODUTO (ID, PROD_DESCRICAO, PROD_UNIDADE) VALUES (1, 'Consulta', 1)",
                 "INSERT INTO PPA_ACOES (ID, ID_PRODUTO, TIPO_ACAO) VALUES (81, 1, 2)",
                 "INSERT INTO PPA_ACOES (ID, ID_PRODUTO, TIPO_ACAO) VALUES (82, 1, 1)",
                 "INSERT INTO PPA_ABERTURA (CODIGO, EXE_ANO, AB_INICIO, AB_FIM, TIPO, ATIVO)"
                 " VALUES (1, 2024, 2022, 2025, 1, 'S')",
                 "INSERT INTO PPA_ABERTURA (CODIGO, EXE_ANO, AB_INICIO, AB_FIM, TIPO, ATIVO)"
                 " VALUES (1, 2023, 2018, 2021, 1, 'N')"})
            db->ExecuteSql(sql);
    }
    static void TearDownTestSuite() {
        delete Server;
        delete StandIn;
        Server = nullptr;
        StandIn = nullptr;
    }
    void SetUp() override {
        StandIn->Reset();
        Database()->ExecuteSql("DELETE FROM PPA_ACOES_METAS_REALIZADAS");
    }

    static httplib::Client Client(const std::string& AExercicio = "2024") {
        httplib::Client client("127.0.0.1", Server->Port);
        client.set_read_timeout(30, 0);
        client.set_bearer_token_auth(Token);
        client.set_default_headers({{"entidade", "1"},
                                    {"idusuario", "1"},
                                    {"exercicio", AExercicio},
                                    {"competencia", "3"},
                                    {"sistema", "1"}});
        return client;
    }
    static std::shared_ptr<IConnection> Database() {
        return testing_support::ServerDatabase(Server->Home);
    }
    static std::string Text(const std::string& ASql) {
        const auto row = Database()->GetValueFromSql(ASql);
        return row.empty() ? "" : row.begin()->second.AsString();
    }
    // The goals of two entities in 2024 (one left unsent with 0), one already sent, one of 2023.
    static void Goals() {
        for (const char* sql : {
                 "INSERT INTO PPA_ACOES_METAS_REALIZADAS (ID, ID_ACAO, AC_CODIGO, ENT_CODIGO,"
                 " EXE_ANO, VALOR_META, META_REALIZADA) VALUES (1, 81, 2001, 1, 2024, 20, 12.5)",
                 "INSERT INTO PPA_ACOES_METAS_REALIZADAS (ID, ID_ACAO, AC_CODIGO, ENT_CODIGO,"
                 " EXE_ANO, VALOR_META, META_REALIZADA, ID_REMESSA) VALUES (2, 82, 1001, 2, 2024,"
                 " 10, -3, 0)",
                 "INSERT INTO PPA_ACOES_METAS_REALIZADAS (ID, ID_ACAO, AC_CODIGO, ENT_CODIGO,"
                 " EXE_ANO, VALOR_META, META_REALIZADA) VALUES (3, 81, 2001, 1, 2024, 5, NULL)",
                 "INSERT INTO PPA_ACOES_METAS_REALIZADAS (ID, ID_ACAO, AC_CODIGO, ENT_CODIGO,"
                 " EXE_ANO, META_REALIZADA, ID_REMESSA) VALUES (4, 82, 1001, 1, 2024, 7, 99)",
                 "INSERT INTO PPA_ACOES_METAS_REALIZADAS (ID, ID_ACAO, AC_CODIGO, ENT_CODIGO,"
                 " EXE_ANO, META_REALIZADA) VALUES (5, 82, 1001, 1, 2023, 7)"})
            Database()->ExecuteSql(sql);
    }
    static std::string Stamps() {
        return Text("SELECT LIST(ID || '=' || COALESCE(ID_REMESSA, 'null'), ' ') FROM"
                    " (SELECT ID, ID_REMESSA FROM PPA_ACOES_METAS_REALIZADAS ORDER BY ID)");
    }
    static int LogRows() { return std::stoi(Text("SELECT COUNT(*) FROM ESFINGE_REMESSA_LOG")); }

    inline static TEsfingeStandIn* StandIn = nullptr;
    inline static TServerProcess* Server = nullptr;
    inline static std::string Token;
};

TEST_F(EsfingeMetasFisicasTest, TheExercisesUnsentGoalsOfEveryEntityAreSentAndStamped) {
    Goals();
    auto res = Client().Get(kAssembler);
    ASSERT_TRUE(res) << Server->Console();
    ASSERT_EQ(res->status, 200) << res->body << Server->Console();
    const auto sends = StandIn->CallsTo(kRemote);
    ASSERT_EQ(sends.size(), 1u);
    EXPECT_EQ(sends[0].Base, "prod");
    // Row order is the database's: compare the items as a set, the rest as posted.
    Json body = Json::parse(sends[0].Body);
    Json items = body["metasFisicasRealizadas"];
    std::sort(items.begin(), items.end(),
              [](const Json& a, const Json& b) { return a.dump() < b.dump(); });
    EXPECT_EQ(items.dump(),
              R"([{"codigoAcao":1001,"descricaoUnidadeMedida":"Atendimento/mês","quantidadeUnidadeMedida":"-3.00","tipoAcao":1},)"
              R"({"codigoAcao":2001,"descricaoUnidadeMedida":"Atendimento/mês","quantidadeUnidadeMedida":"0.00","tipoAcao":2},)"
              R"({"codigoAcao":2001,"descricaoUnidadeMedida":"Atendimento/mês","quantidadeUnidadeMedida":"12.50","tipoAcao":2}])");
    body.erase("metasFisicasRealizadas");
    EXPECT_EQ(body.dump(),
              R"({"anoInicioPPA":2022,"anoRealizacao":2024,"quantidadeRegistrosMetasFisicasRealizadas":3})");
    // On the wire: escaped ASCII, slashes escaped.
    EXPECT_NE(sends[0].Body.find(R"(Atendimento\/m\u00EAs)"), std::string::npos) << sends[0].Body;

    const Json answer = Json::parse(res->body);
    const std::string code = answer["data"]["modelArray"][0]["codigoRegistroInformacao"];
    const std::string remittance =
        Text("SELECT ID FROM ESFINGE_REMESSA WHERE WS_PROTOCOLO = '" + code + "'");
    ASSERT_FALSE(remittance.empty());
    EXPECT_EQ(Stamps(), "1=" + remittance + " 2=" + remittance + " 3=" + remittance +
                            " 4=99 5=null");

    // A second GET finds nothing left to send.
    const int logs = LogRows();
    res = Client().Get(kAssembler);
    ASSERT_TRUE(res);
    EXPECT_EQ(res->status, 400);
    const Json again = Json::parse(res->body);
    EXPECT_EQ(again["error"], kFixed) << res->body;
    EXPECT_EQ(again["data"][0]["message"], "Meta Realizada não encontrada") << res->body;
    EXPECT_EQ(StandIn->CallsTo(kRemote).size(), 1u);
    EXPECT_EQ(LogRows(), logs + 1);
}

TEST_F(EsfingeMetasFisicasTest, FailuresAndAnswersWithoutRemittanceStampNothing) {
    struct TCase {
        const char* Name;
        std::string Exercicio;
        int Status;  // of the stand-in; 0 sends nothing
        std::string Reply;
        int Answer;
        std::string Message;  // first error entry
    };
    const std::vector<TCase> cases = {
        {"refused", "2024", 400, R"({"mensagem":"Metas recusadas"})", 400, "Metas recusadas"},
        {"accepted without remittance", "2024", 200, R"({"codigoRegistroInformacao":"SEM"})",
         200, ""},
        {"no active opening", "2023", 0, "", 400, "PPA abertura não encontrada"},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name);
        SetUp();
        Goals();
        if (c.Status)
            StandIn->Send(c.Status, c.Reply);
        const int logs = LogRows();
        auto res = Client(c.Exercicio).Get(kAssembler);
        ASSERT_TRUE(res);
        EXPECT_EQ(res->status, c.Answer) << res->body;
        EXPECT_EQ(StandIn->CallsTo(kRemote).size(), c.Status ? 1u : 0u);
        EXPECT_EQ(Stamps(), "1=null 2=0 3=null 4=99 5=null");
        const Json answer = Json::parse(res->body);
        if (c.Answer == 400) {
            EXPECT_EQ(answer["error"], kFixed);
            EXPECT_EQ(answer["data"][0]["message"], c.Message) << res->body;
            EXPECT_EQ(LogRows(), logs + 1);
        } else {
            EXPECT_EQ(answer["data"]["modelArray"][0]["codigoRegistroInformacao"], "SEM");
            EXPECT_EQ(LogRows(), logs);
        }
    }
}

TEST_F(EsfingeMetasFisicasTest, TheSenderRoutePostsAReadyDocument) {
    auto res = Client().Post(kSender,
                             R"({"anoInicioPPA":2022,"anoRealizacao":2024,"metasFisicasRealizadas":)"
                             R"([{"codigoAcao":7,"descricaoUnidadeMedida":"Unidade",)"
                             R"("quantidadeUnidadeMedida":"1.00","tipoAcao":null}],)"
                             R"("quantidadeRegistrosMetasFisicasRealizadas":0})",
                             "application/json");
    ASSERT_TRUE(res);
    EXPECT_EQ(res->status, 200) << res->body;
    const auto sends = StandIn->CallsTo(kRemote);
    ASSERT_EQ(sends.size(), 1u);
    EXPECT_EQ(sends[0].Body,
              R"({"anoInicioPPA":2022,"anoRealizacao":2024,"metasFisicasRealizadas":)"
              R"([{"codigoAcao":7,"descricaoUnidadeMedida":"Unidade",)"
              R"("quantidadeUnidadeMedida":"1.00","tipoAcao":null}],)"
              R"("quantidadeRegistrosMetasFisicasRealizadas":1})");

    res = Client().Post(kSender, "[]", "application/json");
    ASSERT_TRUE(res);
    EXPECT_EQ(res->status, 400);
    const Json answer = Json::parse(res->body);
    EXPECT_EQ(answer["error"], "Não foi possível enviar o plano pluri anual para o sistema Esfinge");
    EXPECT_EQ(answer["data"], "Dados invalidos.") << res->body;
    EXPECT_EQ(StandIn->CallsTo(kRemote).size(), 1u);
}

}  // namespace
