#include <gtest/gtest.h>
#include <httplib.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <nlohmann/json.hpp>
#include <string>
#include <thread>
#include <vector>

#include "Session.hpp"

// The blocks and releases of appropriation balances ("bloqueio", "bloqueiodotacao",
// "desbloqueiodotacao"): the checks of a save, the refusals of a delete and the rows each
// family may delete, the detail of a release, the quotations of the integration server, the
// balances a commitment can draw on and the statement's blocked amount.
namespace saldo_bloqueado_tests {

using TJson = nlohmann::ordered_json;

const std::string kRoot = "/api/v1/torvane/contabil/";

// The integration server's quotation route on a local port, registered in ENTIDADE_TORVANE as
// system 8 of entity 1; stopped when it goes out of scope.
class TIntegrationStandIn {
public:
    TIntegrationStandIn(httplib::Server::Handler AQuotations,
                        const std::shared_ptr<IConnection>& ADatabase) {
        FServer.Get("/api/v1/torvane/integracao/share/contabil/gcotacao", std::move(AQuotations));
        const int port = FServer.bind_to_any_port("127.0.0.1");
        FServing = std::thread([this] { FServer.listen_after_bind(); });
        ADatabase->ExecuteSql(
            "INSERT INTO ENTIDADE_TORVANE (ENT_CODIGO, ID_SISTEMA, IP, PORTA) VALUES (1, 8,"
            " '127.0.0.1', ?)",
            {TFieldValue(static_cast<int64_t>(port))});
    }
    ~TIntegrationStandIn() {
        FServer.stop();
        FServing.join();
    }

private:
    httplib::Server FServer;
    std::thread FServing;
};

class SaldoBloqueadoTest : public testing_support::TSessionSuite {
protected:
    static void SetUpTestSuite() {
        TSessionSuite::SetUpTestSuite();
        if (::testing::Test::HasFatalFailure())
            return;
        auto db = Session->Database();
        for (const char* sql :
             {"INSERT INTO TBO_PROJAT (PRJ_CODIGO, EXE_ANO, PRJ_PROJAT, PRJ_DESCRICAO)"
              " VALUES (1, 2024, '2001', 'Manutenção')",
              "INSERT INTO TBO_ORGAO (ID, ORG_CODIGO, EXE_ANO, ENT_CODIGO, ORG_ORGAO, ORG_UNIDADE,"
              " ORG_DESCRICAO) VALUES (10, 1, 2024, 1, '02', '01', 'Secretaria')"})
            db->ExecuteSql(sql);
    }

    // An appropriation of 2024 and entity 1 under ACode with the fixed value AValue (so its
    // available amount before blocks); its ID.
    static int Appropriation(int ACode, double AValue) {
        const TJson body = {{"exeAno", 2024},
                            {"entCodigo", 1},
                            {"desCodreduzido", ACode},
                            {"desOrgao", "02"},
                            {"desUnidade", "01"},
                            {"desFuncao", "04"},
                            {"desSubfuncao", "122"},
                            {"desPrograma", "0001"},
                            {"desProjat", "2001"},
                            {"desC1", "3"},
                            {"desC2", "3"},
                            {"desC3", "90"},
                            {"desC4", "30"},
                            {"desC5", "00"},
                            {"desC6", "00"},
                            {"desCaracterizacao", "Material de consumo"},
                            {"fonteIduso", 1},
                            {"fonteRecursos", "500"},
                            {"desdobramentoFonte", 0},
                            {"drgrpCodigo", 1},
                            {"drespCodigo", 500},
                            {"destrecCodigo", "0000"},
                            {"desValorFixa", AValue},
                            {"reoEstmesTotal", AValue},
                            {"reoEstmes1", AValue},
                            {"idOrgao", 10}};
        TAnswer answer =
            Answer(Session->Client().Put(kRoot + "despesa/", body.dump(), "application/json"));
        EXPECT_EQ(answer.Status, 200) << answer.Body.dump();
        return answer.Body["data"].value("id", 0);
    }
    // A movement written straight into the table; its ID.
    static int Row(const std::string& ATipo, int ACodigo, int ADesCodigo, int AIdDespesa,
                   double AValor, double AUsado = 0, int ACoddesbloq = 0, int ACotacao = 0,
                   int AEmpenho = 0, int AEntidade = 1, const std::string& AHistorico = "H") {
        const auto nullable = [](int AValue) {
            return AValue > 0 ? TFieldValue(AValue) : TFieldValue();
        };
        Session->Database()->ExecuteSql(
            "INSERT INTO CON_SALDO_BLOQUEADO (SBL_CODIGO, EXE_ANO, ENT_CODIGO, SBL_BLOQUIADO,"
            " SBL_DATA, SBL_VALOR, SBL_HISTORICO, DES_CODIGO, ID_DESPESA, DESDOBRAMENTO,"
            " DES_SUBELEMENTO, SBL_SALDO_UTILIZADO, SBL_CODDESBLOQ, CDCOTACAO, EMP_N_EMPENHO,"
            " ID_EMPENHO) VALUES (?, 2024, ?, ?, '2024-01-10', ?, ?, ?, ?, 0, '01', ?, ?, ?, ?,"
            " ?)",
            {ACodigo, AEntidade, ATipo, AValor, AHistorico, ADesCodigo, AIdDespesa, AUsado,
             nullable(ACoddesbloq), nullable(ACotacao), nullable(AEmpenho), nullable(AEmpenho)});
        return static_cast<int>(
            Session->Database()
                ->GetValueFromSql("SELECT MAX(ID) ID FROM CON_SALDO_BLOQUEADO")["ID"]
                .AsInteger());
    }
    static TAnswer Save(const std::string& AFamily, const TJson& ABody) {
        return Answer(
            Session->Client().Post(kRoot + AFamily + "/", ABody.dump(), "application/json"));
    }
    static TAnswer Get(const std::string& ARoute, const httplib::Headers& AHeaders = {}) {
        return Answer(Session->Client().Get(kRoot + ARoute, AHeaders));
    }
    static TAnswer Delete(const std::string& ARoute, const httplib::Headers& AHeaders = {}) {
        return Answer(Session->Client().Delete(kRoot + ARoute, AHeaders));
    }
    static int64_t Count(const std::string& AWhere) {
        return Session->Database()
            ->GetValueFromSql("SELECT COUNT(*) N FROM CON_SALDO_BLOQUEADO WHERE " + AWhere)["N"]
            .AsInteger();
    }
    static std::vector<std::string> Messages(const TAnswer& AAnswer) {
        std::vector<std::string> messages;
        if (AAnswer.Body["data"].is_array())
            for (const TJson& entry : AAnswer.Body["data"])
                messages.push_back(entry.value("path", "") + ": " + entry.value("message", ""));
        return messages;
    }
    static TJson Block(int ADesCodigo, double AValor) {
        return {{"exeAno", 2024},          {"entCodigo", 1},     {"sblBloquiado", "B"},
                {"sblData", "10/01/2024"}, {"sblValor", AValor}, {"sblHistorico", "Reserva"},
                {"desCodigo", ADesCodigo}, {"desdobramento", 0}, {"desSubelemento", "01"}};
    }
    void SetUp() override {
        auto db = Session->Database();
        for (const char* table : {"CON_SALDO_BLOQUEADO", "TBO_DESPESA", "ENTIDADE_TORVANE"})
            db->ExecuteSql(std::string("DELETE FROM ") + table);
    }
};

TEST_F(SaldoBloqueadoTest, SaveChecksEveryRuleAtOnce) {
    Appropriation(1, 99.99);
    const int idTwo = Appropriation(2, 100.00);
    Appropriation(3, 149.99);
    Appropriation(4, 150.00);
    const int idFive = Appropriation(5, 5000.00);
    // Stored blocks of 100.00 on 3 and 4 (available then 49.99 and 50.00), and on 5 a block of
    // 1000 with 200 used and 300 released: 500 still releasable, 700 pending.
    const int storedThree = Row("B", 1, 3, 0, 100.00);
    const int storedFour = Row("B", 2, 4, 0, 100.00);
    Row("B", 3, 5, idFive, 1000.00, 200.00);
    Row("L", 1, 5, idFive, 300.00, 0, 3);
    const auto release = [](double AValor) {
        return TJson{{"exeAno", 2024},          {"entCodigo", 1},     {"sblBloquiado", "L"},
                     {"sblData", "15/01/2024"}, {"sblValor", AValor}, {"sblHistorico", "Lib"},
                     {"desCodigo", 5},          {"desdobramento", 0}, {"sblCoddesbloq", 3}};
    };
    const std::string tooHigh =
        "sblValor:  O valor do bloqueio não pode ser maior que o valor disponível para bloqueio.";
    const std::string outsideYear =
        "sblData: Você está tentando lançar um Registro com a data fora do exercício "
        "selecionado. Não é permitido o lançamento fora do exercício selecionado no momento";
    const auto month = [](const std::string& AName) {
        return "sblData: Você está tentando lançar um Registro com a data no mês de " + AName +
               ". Não é permitido o lançamento fora do mês selecionado no momento";
    };
    TJson raiseThree = Block(3, 150.00);
    raiseThree["id"] = storedThree;
    raiseThree["sblCodigo"] = 1;
    TJson raiseFour = Block(4, 150.00);
    raiseFour["id"] = storedFour;
    raiseFour["sblCodigo"] = 2;
    TJson unnumbered = raiseFour;
    unnumbered.erase("sblCodigo");
    TJson march = Block(5, 10.00);
    march["sblData"] = "15/03/2024";
    TJson blank = Block(5, 10.00);
    blank["sblData"] = "";
    TJson used = Block(5, 10.00);
    used["sblSaldoUtilizado"] = 10.01;
    struct TCase {
        const char* Name;
        std::string Family;
        TJson Body;
        std::vector<std::string> Messages;  // empty: saved
    };
    const std::vector<TCase> cases = {
        {"new block above 99.99", "bloqueiodotacao", Block(1, 100.00), {tooHigh}},
        {"new block of all 100.00", "bloqueiodotacao", Block(2, 100.00), {}},
        {"raise by 50 with 49.99 left", "bloqueiodotacao", raiseThree, {tooHigh}},
        {"change without its number",
         "bloqueiodotacao",
         unnumbered,
         {"sblCodigo: O campo Código do Bloqueio/Liberação está em branco."}},
        {"raise by 50 with 50.00 left", "bloqueiodotacao", raiseFour, {}},
        {"block below its used part",
         "bloqueio",
         used,
         {"sblSaldoUtilizado: O valor do bloqueio não pode ser menor que o já utilizado em "
          "empenhos."}},
        {"release of 0.001",
         "desbloqueiodotacao",
         release(0.001),
         {"sblValor:  O Valor do desbloqueio deve ser maior que \"Zero\"."}},
        {"release above the releasable 500",
         "desbloqueiodotacao",
         release(500.01),
         {"sblValor: O valor do desbloqueio não pode ser maior que valor a ser liberado. "
          "R$500,00"}},
        {"release of the releasable 500", "desbloqueiodotacao", release(500.00), {}},
        {"block dated in March", "bloqueiodotacao", march, {month("Março")}},
        {"block without date",
         "bloqueiodotacao",
         blank,
         {"sblData: O campo Data está em branco.", outsideYear, month("")}},
        {"blank record",
         "bloqueio",
         {{"desdobramento", -1}},
         {"desCodigo: O campo Dotação está em branco.",
          "sblBloquiado: O campo Tipo do Lançamento  está em branco.",
          "desdobramento: O campo desdobramento está em branco.",
          "sblHistorico: O campo Histórico está em branco.",
          "sblData: O campo Data está em branco.", "sblValor: O campo valor está em branco.",
          outsideYear, month("")}},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name);
        TAnswer answer = Save(c.Family, c.Body);
        if (c.Messages.empty()) {
            EXPECT_EQ(answer.Status, 200) << answer.Body.dump();
            EXPECT_GT(answer.Body["data"].value("id", 0), 0) << answer.Body.dump();
        } else {
            EXPECT_EQ(answer.Status, 400) << answer.Body.dump();
            EXPECT_EQ(Messages(answer), c.Messages) << answer.Body.dump();
        }
    }
    // The saves completed the appropriation and numbered blocks and releases apart.
    EXPECT_EQ(Count("SBL_BLOQUIADO = 'B' AND DES_CODIGO = 2 AND SBL_CODIGO = 4 AND ID_DESPESA = " +
                    std::to_string(idTwo)),
              1);
    EXPECT_EQ(Count("SBL_BLOQUIADO = 'L' AND SBL_CODIGO = 2 AND SBL_VALOR = 500"), 1);
    EXPECT_EQ(Count("ID = " + std::to_string(storedFour) + " AND SBL_VALOR = 150"), 1);
}

// A block spends what the appropriation has free as a commitment does: two blocks and a
// commitment of 600,00 each that reach their checks together (the test holds the appropriation's
// row while they start) on an appropriation of 1.000,00 never take more than it has: one is
// saved, the others are refused with their own messages.
TEST_F(SaldoBloqueadoTest, ParallelBlocksAndACommitmentNeverTakeMoreThanTheAppropriationHasFree) {
    Appropriation(7, 1000.00);
    Session->Database()->ExecuteSql(
        "UPDATE OR INSERT INTO CON_CREDOR (CRE_CODIGO, CRE_NOME, CRE_PESSOA, CRE_CNPJ,"
        " CRE_PORTECREDOR) VALUES (10, 'Papelaria', 'J', '11222333000181', 1) MATCHING (CRE_CODIGO)");
    const TJson commitment = {
        {"empData", "15/01/2024"}, {"desCodreduzido", 7}, {"desSubelemento", "01"},
        {"creCodigo", 10}, {"tdespCodigo", 1}, {"empHistorico", "Material"}, {"empValor", 600.0},
        {"empRef", 8},
        {"empenhoFonte", TJson::array({{{"fonte", 500}, {"iduso", 1}, {"desdobramento", 0},
                                        {"destrecCodigo", "0000"}, {"drespCodigo", 500},
                                        {"drgrpCodigo", 1}, {"valor", 600.0}}})}};
    const std::string blockRefusal =
        "sblValor:  O valor do bloqueio não pode ser maior que o valor disponível para bloqueio.";
    const std::string commitmentRefusal =
        "empValor: O valor da nota de empenho não pode ser maior que o valor disponível.";
    auto holder = Session->Database();
    ASSERT_TRUE(holder->Starttransaction());
    holder->GetDataSet("SELECT ID FROM TBO_DESPESA WHERE DES_CODREDUZIDO = 7 WITH LOCK");
    std::vector<TAnswer> answers(3);
    std::vector<std::thread> saves;
    for (int i = 0; i < 3; ++i)
        saves.emplace_back([&, i] {
            answers[i] = i < 2 ? Save("bloqueiodotacao", Block(7, 600.00))
                               : Save("empenho", commitment);
        });
    std::this_thread::sleep_for(std::chrono::seconds(1));
    holder->CommitTransaction();
    for (std::thread& save : saves) save.join();
    int saved = 0;
    for (int i = 0; i < 3; ++i) {
        if (answers[i].Status == 200) {
            ++saved;
            continue;
        }
        const std::vector<std::string> messages = Messages(answers[i]);
        EXPECT_NE(std::find(messages.begin(), messages.end(),
                            i < 2 ? blockRefusal : commitmentRefusal),
                  messages.end())
            << answers[i].Body.dump();
    }
    EXPECT_EQ(saved, 1);
    EXPECT_EQ(Count("DES_CODIGO = 7") +
                  Session->Database()
                      ->GetValueFromSql("SELECT COUNT(*) N FROM CON_EMPENHO WHERE DES_CODREDUZIDO = 7")["N"]
                      .AsInteger(),
              1);
}

TEST_F(SaldoBloqueadoTest, DeleteRefusesAndRemovesOnlyWhatTheFamilyLists) {
    const int idOne = Appropriation(1, 5000.00);
    const int usedBlock = Row("B", 1, 1, idOne, 100.00, 0.01);
    const int quoted = Row("B", 2, 1, idOne, 100.00, 0, 0, 7);
    const int both = Row("B", 3, 1, idOne, 100.00, 5.00, 0, 7);
    const int plain = Row("B", 4, 1, idOne, 100.00);
    const int plainRelease = Row("L", 1, 1, idOne, 10.00, 0, 4);
    const int reserve = Row("L", 2, 1, idOne, 10.00, 0, 4, 0, 55);
    const int otherEntity = Row("B", 1, 1, 0, 100.00, 0, 0, 0, 0, 2);
    const std::string usedText =
        "Não é possível excluir o bloqueio, porque já existe valor utilizado em empenhos.";
    const std::string quotedText =
        "Esse Registro só pode ser excluído pelo módulo do Controle Interno.";
    // Block 4 has two releases: it goes only after both.
    const std::string releasedText =
        "Não é possível excluir o bloqueio, porque ele tem a liberação 1: exclua antes as "
        "liberações do bloqueio.";
    const auto id = [](int AId) { return std::to_string(AId); };
    struct TCase {
        std::string Route;
        httplib::Headers Headers;
        int Status;
        std::vector<std::string> Refusals;  // the entries of a refusal
        bool Deleted;
        int Id;
    };
    const std::vector<TCase> cases = {
        {"bloqueiodotacao/" + id(plain), {}, 400, {"undefined: " + releasedText}, false, plain},
        {"bloqueiodotacao/" + id(usedBlock), {}, 400, {"undefined: " + usedText}, false, usedBlock},
        {"bloqueiodotacao/" + id(quoted), {}, 400, {"undefined: " + quotedText}, false, quoted},
        {"bloqueio/" + id(both),
         {},
         400,
         {"undefined: " + usedText, "undefined: " + quotedText},
         false,
         both},
        // A block is no release, a reserve is no plain release, another entity's row is not
        // this entity's.
        {"desbloqueiodotacao/" + id(plain), {}, 200, {}, false, plain},
        {"desbloqueiodotacao/" + id(reserve), {}, 200, {}, false, reserve},
        {"bloqueiodotacao/" + id(otherEntity), {}, 200, {}, false, otherEntity},
        {"bloqueiodotacao/" + id(plainRelease), {}, 200, {}, false, plainRelease},
        {"bloqueiodotacao/" + id(quoted), {{"idsistemaorigem", "8"}}, 200, {}, true, quoted},
        {"desbloqueiodotacao/" + id(plainRelease), {}, 200, {}, true, plainRelease},
        {"bloqueio/" + id(plain), {}, 400,
         {"undefined: " + std::string("Não é possível excluir o bloqueio, porque ele tem a "
                                      "liberação 2: exclua antes as liberações do bloqueio.")},
         false, plain},
        {"bloqueio/" + id(reserve), {}, 200, {}, true, reserve},
        {"bloqueiodotacao/" + id(plain), {}, 200, {}, true, plain},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Route);
        TAnswer answer = Delete(c.Route, c.Headers);
        EXPECT_EQ(answer.Status, c.Status) << answer.Body.dump();
        if (!c.Refusals.empty())
            EXPECT_EQ(Messages(answer), c.Refusals) << answer.Body.dump();
        else if (c.Deleted)
            EXPECT_EQ(answer.Body["data"], "Bloqueio/Liberação excluído.") << answer.Body.dump();
        else
            EXPECT_EQ(answer.Body["error"], "Bloqueio/Liberação não encontrado.")
                << answer.Body.dump() << " " << answer.Status;
        EXPECT_EQ(Count("ID = " + id(c.Id)), c.Deleted ? 0 : 1);
    }
}

TEST_F(SaldoBloqueadoTest, ReleaseDetailAndBalancesCountReleasesAgainstTheirBlock) {
    const int idOne = Appropriation(1, 5000.00);
    Row("B", 1, 1, idOne, 1000.00, 200.00, 0, 0, 0, 1, "Bloqueio da reforma");
    const int release = Row("L", 1, 1, idOne, 300.00, 0, 1, 0, 0, 1, "Liberação parcial");

    TAnswer detail = Get("desbloqueiodotacao/detalhe?id=" + std::to_string(release));
    ASSERT_EQ(detail.Status, 200) << detail.Body.dump();
    EXPECT_EQ(detail.Body["data"]["sblHistoricodesbloqueio"], "Bloqueio da reforma");
    EXPECT_EQ(detail.Body["data"]["saldoDesbloqueio"], 800.0);  // without the release itself
    EXPECT_EQ(detail.Body["data"]["valorDotacao"], 5000.0);
    EXPECT_EQ(detail.Body["data"]["bloqueio"], 700.0);
    EXPECT_EQ(detail.Body["data"]["valorDisponivel"], 4300.0);

    TAnswer balances = Get("bloqueio/dotacaodesbloqueio/?sblData=31/01/2024");
    ASSERT_EQ(balances.Status, 200) << balances.Body.dump();
    ASSERT_EQ(balances.Body["data"]["conSaldoBloqueados"].size(), 1u) << balances.Body.dump();
    EXPECT_EQ(balances.Body["data"]["conSaldoBloqueados"][0]["saldoDesbloqueio"], 500.0);

    // A commitment may draw on the 500 the block still holds, not on what was released.
    TAnswer reserve =
        Get("bloqueio/empenho/?emp_data=31/01/2024&id_despesa=" + std::to_string(idOne));
    ASSERT_EQ(reserve.Status, 200) << reserve.Body.dump();
    TJson rows = reserve.Body["data"]["conSaldoBloqueados"];
    ASSERT_EQ(rows.size(), 1u) << reserve.Body.dump();
    EXPECT_EQ(rows[0]["sblValor"].get<double>() - rows[0]["sblSaldoUtilizado"].get<double>(),
              500.0);
    // Blocks dated after the commitment are not offered.
    EXPECT_EQ(Get("bloqueio/empenho/?emp_data=09/01/2024&id_despesa=" + std::to_string(idOne))
                  .Body["data"],
              TJson::object());

    struct TCase {
        std::string Route;
        std::string Data;
        std::string Error;
    };
    for (const TCase& c : std::vector<TCase>{
             {"bloqueio/extratodotacao", "Falha ao requisitar o Bloqueio/Liberação",
              "O Query Params desCodigo é obrigatório"},
             {"bloqueio/dotacaodesbloqueio/?sblData=%20",
              "Falha ao requisitar os dados para o desbloqueio", "Informe o query params sblData."},
             {"bloqueio/empenho/?id_despesa=1", "Falha ao requisitar o Bloqueio/Liberação",
              "O filtro emp_data é obrigatório."}}) {
        SCOPED_TRACE(c.Route);
        TAnswer answer = Get(c.Route);
        EXPECT_EQ(answer.Status, 400);
        EXPECT_EQ(answer.Body["data"], c.Data);
        EXPECT_EQ(answer.Body["error"], c.Error);
    }
}

TEST_F(SaldoBloqueadoTest, DetailReadsTheQuotationOfTheIntegrationServer) {
    const TIntegrationStandIn integration(
        [](const httplib::Request& Req, httplib::Response& Res) {
            const std::string code = Req.get_param_value("cdcotacao");
            if (Req.get_header_value("exercicio") != "2024" || code == "9") {
                Res.status = 500;
                Res.set_content("Cotação indisponível", "text/plain");
                return;
            }
            const TJson rows = code == "7" ? TJson::array({{{"cdcotacao", 7},
                                                            {"NRCOTACAO", "12/2024"},
                                                            {"DTCOTACAO", "05/01/2024"},
                                                            {"OBS", "Material escolar"}}})
                                           : TJson::array();
            Res.set_content(TJson{{"data", rows}}.dump(), "application/json");
        },
        Session->Database());
    const int idOne = Appropriation(1, 5000.00);
    struct TCase {
        int Quotation;
        int Status;
        std::string Text;  // nrcotacao when found, the error otherwise
    };
    for (const TCase& c :
         std::vector<TCase>{{7, 200, "12/2024"},
                            {8, 400, "Não foi encontrado a cotação no Sistema do Integração."},
                            {9, 400, "Cotação indisponível"}}) {
        SCOPED_TRACE(c.Quotation);
        const int id = Row("B", c.Quotation, 1, idOne, 100.00, 0, 0, c.Quotation);
        TAnswer answer = Get("bloqueiodotacao/detalhe?id=" + std::to_string(id));
        EXPECT_EQ(answer.Status, c.Status) << answer.Body.dump();
        if (c.Status == 200) {
            EXPECT_EQ(answer.Body["data"]["nrcotacao"], c.Text);
            EXPECT_EQ(answer.Body["data"]["dtcotacao"], "05/01/2024");
            EXPECT_EQ(answer.Body["data"]["obs"], "Material escolar");
            EXPECT_EQ(answer.Body["data"]["notificacaoIntegracao"],
                      "Registro referente a uma Cotação do Módulo do Controle Interno.");
        } else {
            EXPECT_EQ(answer.Body["data"], "Falha ao requisitar o Bloqueio/Liberação");
            EXPECT_NE(answer.Body.value("error", "").find(c.Text), std::string::npos)
                << answer.Body.dump();
        }
    }
}

// Tag 125 prints the receipt of one movement and tells whether it came from a quotation of the
// internal-control module (a release shows its block's); tag 218 prints an appropriation's
// statement with its movements whose amount is not 0.
TEST_F(SaldoBloqueadoTest, PrintsTheReceiptAndTheStatement) {
    std::atomic<bool> failing{false};
    const TIntegrationStandIn integration(
        [&failing](const httplib::Request& Req, httplib::Response& Res) {
            if (failing || Req.get_header_value("exercicio") != "2024" ||
                Req.has_param("cdcotacao")) {
                Res.status = 500;
                Res.set_content("Cotação indisponível", "text/plain");
                return;
            }
            const TJson rows =
                TJson::array({{{"cdcotacao", 7}, {"NRCOTACAO", "12/2024"}, {"OBS", "Material"}},
                              {{"cdcotacao", 5}, {"NRCOTACAO", "99/2031"}, {"OBS", "Outra"}}});
            Res.set_content(TJson{{"data", rows}}.dump(), "application/json");
        },
        Session->Database());
    auto db = Session->Database();
    for (const char* sql :
         {"UPDATE OR INSERT INTO CON_CONFIGURACOES (ID, ENT_CODIGO, ESFINGE) VALUES (1, 1, 0)"
          " MATCHING (ID)",
          "UPDATE OR INSERT INTO TBO_FUNCAO (FUN_CODIGO, FUN_FUNCAO, FUN_DESCRICAO)"
          " VALUES (4, '04', 'Administração') MATCHING (FUN_CODIGO)",
          "UPDATE OR INSERT INTO TBO_SUBFUNCAO (SUB_CODIGO, SUB_SUBFUNCAO, SUB_DESCRICAO,"
          " FUN_CODIGO) VALUES (122, '122', 'Administração Geral', 4) MATCHING (SUB_CODIGO)",
          "UPDATE OR INSERT INTO TBO_PROGRAMA (PRO_CODIGO, EXE_ANO, ENT_CODIGO, PRO_PROGRAMA,"
          " PRO_DESCRICAO) VALUES (1, 2024, 1, '0001', 'Gestão') MATCHING (PRO_CODIGO)",
          "UPDATE OR INSERT INTO TBO_FONTERECURSOS (ID, EXE_ANO, IDUSO, COD_FONTE,"
          " COD_DESDOBRAMENTO, DESCRICAO, DESC_DESDOBRAMENTO) VALUES (9001, 2024, 1, '500', 0,"
          " 'Recursos livres', 'Sem desdobramento') MATCHING (ID)"})
        db->ExecuteSql(sql);
    for (const char* version : {"", "MS", "MT"})
        db->ExecuteSql(
            "UPDATE OR INSERT INTO TI_SUBELEMENTO (SUB_ELEMENTO, SUB_SUBELEMENTO, EXE_ANO,"
            " VERSAO_ESTADO, SUB_DESCRICAO) VALUES ('30', '01', 2024, ?, 'Gêneros de"
            " alimentação') MATCHING (SUB_ELEMENTO, SUB_SUBELEMENTO, EXE_ANO, VERSAO_ESTADO)",
            {TFieldValue(std::string(version))});
    const int idOne = Appropriation(1, 5000.00);
    const int idTwo = Appropriation(2, 800.00);
    Row("B", 11, 1, idOne, 100.00, 0, 0, 7, 0, 1, "Reserva da cotação");
    Row("L", 1, 1, idOne, 40.00, 0, 11, 0, 0, 1, "Liberação parcial");
    Row("B", 12, 1, idOne, 50.00, 0, 0, 8);
    Row("B", 13, 1, idOne, 30.00);
    Row("B", 14, 1, idOne, 0.00, 0, 0, 0, 0, 1, "Sem valor");
    Row("B", 15, 2, idTwo, 25.00, 0, 0, 0, 0, 1, "Outra dotação");

    const std::string note = "Registro referente à Cotação nº 12/2024 do Módulo do Controle";
    struct TCase {
        const char* Tipo;
        int Numero;
        bool Quotation;  // INTEGRACAO_INTERNO
        std::vector<std::string> Shown;
    } cases[] = {
        {"B",
         11,
         true,
         {"COMPROVANTE DE BLOQUEIO DE SALDO Nº 11/2024", "10/01/2024", "R$ 100,00",
          "1 - Material de consumo", "02.01 - Secretaria", "04 - Administração",
          "122 - Administração Geral", "0001 - Gestão", "2001 - Manutenção", "3.3.90.30.00.00",
          "01 - Gêneros de alimentação", "1500 - Recursos livres", "0 - Sem desdobramento",
          "Reserva da cotação"}},
        {"L", 1, true, {"COMPROVANTE DE LIBERAÇÃO DE SALDO Nº 1/2024", "R$ 40,00"}},
        {"B", 12, false, {"Nº 12/2024", "R$ 50,00"}},
        {"B", 13, false, {"Nº 13/2024", "R$ 30,00"}},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(std::string(c.Tipo) + std::to_string(c.Numero));
        const TPrinted printed = Print({{"tagRelatorio", 125},
                                        {"titleRelatorio", "Comprovante"},
                                        {"entidadeSelecionada", 1},
                                        {"tipoBloqueio", c.Tipo},
                                        {"nlanc1", c.Numero}});
        ASSERT_EQ(printed.Protocol.value("status", -1), 2)
            << printed.Protocol.dump() << Session->Server().Console();
        for (const std::string& shown : c.Shown)
            EXPECT_NE(printed.Text.find(shown), std::string::npos) << shown << "\n" << printed.Text;
        EXPECT_EQ(printed.Text.find(note) != std::string::npos, c.Quotation) << printed.Text;
        EXPECT_EQ(printed.Text.find("99/2031"), std::string::npos) << printed.Text;
    }

    // A failing quotation call fails the receipt with its message.
    failing = true;
    const TJson failed = Print({{"tagRelatorio", 125},
                                {"entidadeSelecionada", 1},
                                {"tipoBloqueio", "B"},
                                {"nlanc1", 11}})
                             .Protocol;
    EXPECT_EQ(failed.value("status", -1), 4) << failed.dump();
    EXPECT_NE(failed.value("responseContent", "").find("Cotação indisponível"), std::string::npos)
        << failed.dump();

    // The statement: blocks less releases up to the end date; every movement of the
    // appropriation but the one of 0,00, by date and number.
    Session->Database()->ExecuteSql(
        "UPDATE CON_SALDO_BLOQUEADO SET SBL_DATA = '2024-02-01' WHERE SBL_CODIGO = 13");
    const TPrinted statement = Print({{"tagRelatorio", 218},
                                      {"titleRelatorio", "Extrato"},
                                      {"entidadeSelecionada", 1},
                                      {"desp1", 1},
                                      {"dataInicial", "01/01/2024"},
                                      {"dataFinal", "31/01/2024"}});
    ASSERT_EQ(statement.Protocol.value("status", -1), 2)
        << statement.Protocol.dump() << Session->Server().Console();
    const std::string& text = statement.Text;
    for (const char* shown :
         {"Dotação 1 - 02.01-04.122.0001.2001-3.3.90.30.00.00", "Material de consumo", "5.000,00",
          "110,00", "4.890,00", "Reserva da cotação", "Liberação parcial", "01/02/2024"})
        EXPECT_NE(text.find(shown), std::string::npos) << shown << "\n" << text;
    for (const char* hidden : {"Sem valor", "Outra dotação"})
        EXPECT_EQ(text.find(hidden), std::string::npos) << hidden << "\n" << text;
    EXPECT_LT(text.find("Reserva da cotação"), text.find("01/02/2024")) << text;
}

}  // namespace saldo_bloqueado_tests
