// The fiscal-management record sent to the e-Sfinge: GET "gestaofiscal/:codigoUG" starts the
// "LRF" job, which sends the request entity's unsent record and stamps it. The service is the
// local stand-in.
#include <gtest/gtest.h>
#include <httplib.h>

#include <chrono>
#include <nlohmann/json.hpp>
#include <string>
#include <thread>
#include <vector>

#include "EsfingeStandIn.hpp"
#include "EsfingeSuite.hpp"
#include "Session.hpp"

namespace esfinge_gestao_fiscal_tests {

using esfinge_testing::IniLines;
using esfinge_testing::Json;
using esfinge_testing::TEsfingeStandIn;
using testing_support::TServerProcess;

const std::string kRoute = "/api/v2/torvane/contabil/esfinge/gestaofiscal/2222";
const char* const kRemote = "/gestaofiscal/enviar";

class EsfingeGestaoFiscalTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        StandIn = new TEsfingeStandIn();
        Server = new TServerProcess(IniLines(*StandIn));
        ASSERT_TRUE(esfinge_testing::StartAsAdmin(*Server)) << Server->Console();
        Token = esfinge_testing::AdminToken(*Server);
        ASSERT_FALSE(Token.empty()) << Server->Console();
        for (const char* sql : {
                 "UPDATE OR INSERT INTO CON_CONFIGURACOES (ID, ENT_CODIGO, ESFINGE)"
                 " VALUES (1, 1, 1) MATCHING (ID)",
                 esfinge_testing::kProductionUg,
                 // The entity's own UG, for a send started by a save (which names none).
                 "UPDATE OR INSERT INTO TI_ORGAO_SICOM (CODIGO, DESCRICAO, IDENTIFICADOR_LRF)"
                 " VALUES (9595, 'Órgão do teste', 2222) MATCHING (CODIGO)",
                 "UPDATE CON_ENTIDADE SET ENT_ORGAO_SICOM = 9595 WHERE ENT_CODIGO = 1",
                 "INSERT INTO TI_TIPO_COMUNICACAO (ID, CODIGO, DESCRICAO) VALUES (1, 5,"
                 " 'Imprensa oficial')",
                 "INSERT INTO TI_COMPONENTES_LRF (ID, CODIGO, PODER, OBRIGATORIO, NOME) VALUES"
                 " (801, 6040, 'EX', 'S', 'Receita corrente')",
                 "INSERT INTO TI_COMPONENTES_LRF (ID, CODIGO, PODER, OBRIGATORIO, NOME) VALUES"
                 " (802, 6101, 'EX', 'N', 'Despesa com pessoal')",
                 "INSERT INTO TI_COMPONENTES_LRF (ID, CODIGO, PODER, OBRIGATORIO, NOME) VALUES"
                 " (803, 6102, 'EX', 'N', 'Dedução')"})
            Database()->ExecuteSql(sql);
    }
    static void TearDownTestSuite() {
        delete Server;
        delete StandIn;
        Server = nullptr;
        StandIn = nullptr;
    }
    void SetUp() override {
        StandIn->Reset();
        Database()->ExecuteSql("DELETE FROM CON_GESTAO_FISCAL");
    }

    static httplib::Client Client() {
        httplib::Client client("127.0.0.1", Server->Port);
        client.set_read_timeout(30, 0);
        client.set_bearer_token_auth(Token);
        client.set_default_headers({{"entidade", "1"},
                                    {"idusuario", "1"},
                                    {"exercicio", "2024"},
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
    // Entity 2's unsent record 9800 comes first in the database's order; entity 1's record
    // 9801 has three components (one of value 0) and two publications (one with no date).
    static void Records() {
        for (const char* sql : {
                 "INSERT INTO CON_GESTAO_FISCAL (ID, EXE_ANO, ENT_CODIGO, BIMESTRE) VALUES"
                 " (9800, 2024, 2, 1)",
                 "INSERT INTO CON_GESTAO_FISCAL (ID, EXE_ANO, ENT_CODIGO, BIMESTRE) VALUES"
                 " (9801, 2024, 1, 2)",
                 "INSERT INTO CON_GESTAO_FISCAL_COMPONENTES (ID, ID_GESTAO_FISCAL,"
                 " ID_COMPONENTE_LRF, VALOR_COMPONENTE) VALUES (1, 9801, 801, 1500)",
                 "INSERT INTO CON_GESTAO_FISCAL_COMPONENTES (ID, ID_GESTAO_FISCAL,"
                 " ID_COMPONENTE_LRF, VALOR_COMPONENTE) VALUES (2, 9801, 802, 0)",
                 "INSERT INTO CON_GESTAO_FISCAL_COMPONENTES (ID, ID_GESTAO_FISCAL,"
                 " ID_COMPONENTE_LRF, VALOR_COMPONENTE) VALUES (3, 9801, 803, -10.25)",
                 "INSERT INTO CON_GESTAO_FISCAL_PUBLICACAO (ID, ID_GESTAO_FISCAL,"
                 " TIPO_RELATORIO_FISCAL, ID_TIPO_COMUNICACAO, DATA_PUBLICACAO, DESCRICAO_VEICULO,"
                 " URL) VALUES (1, 9801, 1, 1, '2024-05-30', 'Diário Oficial',"
                 " 'https://diario/rreo')",
                 "INSERT INTO CON_GESTAO_FISCAL_PUBLICACAO (ID, ID_GESTAO_FISCAL,"
                 " TIPO_RELATORIO_FISCAL, ID_TIPO_COMUNICACAO, DATA_PUBLICACAO, DESCRICAO_VEICULO,"
                 " URL) VALUES (2, 9801, 2, 1, NULL, 'Mural', '')"})
            Database()->ExecuteSql(sql);
    }
    static std::string Stamps() {
        return Text("SELECT LIST(ID || '=' || COALESCE(ID_REMESSA, 'null'), ' ') FROM"
                    " (SELECT ID, ID_REMESSA FROM CON_GESTAO_FISCAL ORDER BY ID)");
    }
    static int LogRows() { return std::stoi(Text("SELECT COUNT(*) FROM ESFINGE_REMESSA_LOG")); }

    // Starts the job through the route and gives its ended protocol row.
    static Json Run(const std::string& AQuery = "") {
        return esfinge_testing::RunJob([] { return Client(); }, kRoute + AQuery, "Finalizado",
                                       *Server);
    }
    static Json Content(const Json& AProtocol) {
        return Json::parse(AProtocol.value("responseContent", ""), nullptr, false);
    }

    inline static TEsfingeStandIn* StandIn = nullptr;
    inline static TServerProcess* Server = nullptr;
    inline static std::string Token;
};

TEST_F(EsfingeGestaoFiscalTest, TheEntitysUnsentRecordIsSentStampedAndNotSentAgain) {
    Records();
    const Json protocol = Run();
    ASSERT_EQ(protocol.value("status", -1), 2) << protocol.dump() << Server->Console();
    const auto sends = StandIn->CallsTo(kRemote);
    ASSERT_EQ(sends.size(), 1u);
    EXPECT_EQ(sends[0].Base, "prod");
    EXPECT_EQ(Json::parse(sends[0].Body).dump(),
              R"({"ano":2024,"bimestre":2,"componentesFiscais":[)"
              R"({"codigoComponente":6040,"valorComponente":"1500.00"},)"
              R"({"codigoComponente":6102,"valorComponente":"-10.25"}],"publicidades":[)"
              R"({"dataPublicacao":"2024-05-30T00:00:00.000Z","descricaoVeiculoComunicacao":"Di\u00e1rio Oficial",)"
              R"("tipoMeioComunicacao":5,"tipoRelatorioFiscal":1,"urlPublicidade":"https://diario/rreo"},)"
              R"({"dataPublicacao":"1899-12-30T00:00:00.000Z","descricaoVeiculoComunicacao":"Mural",)"
              R"("tipoMeioComunicacao":5,"tipoRelatorioFiscal":2,"urlPublicidade":""}],)"
              R"("quantidadeRegistrosComponenteFiscal":2,"quantidadeRegistrosPublicidadeRelatorioFiscal":2})"_json.dump());
    // Sent as serialised: the solidus stays escaped.
    EXPECT_NE(sends[0].Body.find(R"(https:\/\/diario\/rreo)"), std::string::npos) << sends[0].Body;
    const std::string remittance = Text("SELECT MAX(ID) FROM ESFINGE_REMESSA");
    // Only the request entity's record; entity 2's stays unsent.
    EXPECT_EQ(Stamps(), "9800=null 9801=" + remittance);
    EXPECT_EQ(Server->Console().find(Token), std::string::npos);

    StandIn->Reset();
    const Json again = Run("?id=9801");
    ASSERT_EQ(again.value("status", -1), 4) << again.dump();
    EXPECT_EQ(Content(again)["mensagem"], "Não foi possível enviar a Gestão Fiscal 0 para o sistema e-Sfinge");
    EXPECT_TRUE(StandIn->CallsTo(kRemote).empty());
}

TEST_F(EsfingeGestaoFiscalTest, OutcomesOfASend) {
    struct TCase {
        const char* Name;
        int ReplyStatus;  // 0: the stand-in's default acceptance
        const char* ReplyBody;
        bool WithChildren;
        int Status;
        const char* Stamp;  // "remittance" or "null"
    };
    const std::vector<TCase> cases{
        {"refused", 400, R"({"mensagem":"Bimestre inválido"})", true, 4, "null"},
        {"accepted without remittance id", 200, R"({"codigoRegistroInformacao":"CRI-X"})", true,
         2, "null"},
        {"without children", 0, "", false, 2, "remittance"},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name);
        SetUp();
        Database()->ExecuteSql(
            "INSERT INTO CON_GESTAO_FISCAL (ID, EXE_ANO, ENT_CODIGO, BIMESTRE) VALUES"
            " (9810, 2024, 1, 3)");
        if (c.WithChildren)
            Database()->ExecuteSql(
                "INSERT INTO CON_GESTAO_FISCAL_COMPONENTES (ID, ID_GESTAO_FISCAL,"
                " ID_COMPONENTE_LRF, VALOR_COMPONENTE) VALUES (11, 9810, 801, 1234.5)");
        if (c.ReplyStatus)
            StandIn->Send(c.ReplyStatus, c.ReplyBody);
        const int logs = LogRows();
        const Json protocol = Run("?id=9810");
        ASSERT_EQ(protocol.value("status", -1), c.Status) << protocol.dump() << Server->Console();
        const auto sends = StandIn->CallsTo(kRemote);
        ASSERT_EQ(sends.size(), 1u);
        const Json body = Json::parse(sends[0].Body);
        if (c.WithChildren) {
            EXPECT_EQ(body["componentesFiscais"][0]["valorComponente"], "1234.50");
        } else {
            EXPECT_EQ(body["componentesFiscais"].dump(), "[]");
            EXPECT_EQ(body["publicidades"].dump(), "[]");
            EXPECT_EQ(body["quantidadeRegistrosComponenteFiscal"], 0);
        }
        const std::string stamp =
            std::string(c.Stamp) == "null" ? "null" : Text("SELECT MAX(ID) FROM ESFINGE_REMESSA");
        EXPECT_EQ(Stamps(), "9810=" + stamp);
        if (c.Status == 4) {
            EXPECT_EQ(LogRows(), logs + 1);
            EXPECT_EQ(Content(protocol)["mensagem"],
                      "Não foi possível enviar a Gestão Fiscal 9810 para o sistema e-Sfinge");
            EXPECT_TRUE(Content(protocol)["erros"].is_array());
        }
    }
}

TEST_F(EsfingeGestaoFiscalTest, ASavedRecordIsSentAfterItsCommit) {
    const Json record = {
        {"exeAno", 2024},
        {"entCodigo", 1},
        {"bimestre", 5},
        {"datamod", "10/03/2024"},
        {"usuario", 1},
        {"componentes",
         {{{"idComponenteLrf", 801}, {"valorComponente", 10.5}, {"obrigatorio", "S"},
           {"nome", "Receita corrente"}}}},
        {"publicacao",
         {{{"tipoRelatorioFiscal", 1},
           {"idTipoComunicacao", 1},
           {"dataPublicacao", "10/03/2024"},
           {"descricaoVeiculo", "Diário Oficial"},
           {"url", "https://diario/rreo"}}}}};
    auto saved = Client().Post("/api/v2/torvane/contabil/con_gestao_fiscal", record.dump(),
                               "application/json");
    ASSERT_TRUE(saved && saved->status == 200) << (saved ? saved->body : "") << Server->Console();
    const int id = Json::parse(saved->body)["data"].value("id", 0);
    ASSERT_GT(id, 0);
    const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    std::string stamp;
    while (std::chrono::steady_clock::now() < until) {
        stamp = Text("SELECT COALESCE(ID_REMESSA, 0) FROM CON_GESTAO_FISCAL WHERE ID = " +
                     std::to_string(id));
        if (!stamp.empty() && stamp != "0")
            break;
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
    }
    EXPECT_EQ(stamp, Text("SELECT MAX(ID) FROM ESFINGE_REMESSA")) << Server->Console();
    const auto sends = StandIn->CallsTo(kRemote);
    ASSERT_EQ(sends.size(), 1u);
    const Json body = Json::parse(sends[0].Body);
    EXPECT_EQ(body["bimestre"], 5);
    EXPECT_EQ(body["componentesFiscais"].dump(),
              R"([{"codigoComponente":6040,"valorComponente":"10.50"}])");
    EXPECT_EQ(body["publicidades"][0]["dataPublicacao"], "2024-03-10T00:00:00.000Z");
}

}  // namespace
