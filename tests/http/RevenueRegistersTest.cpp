// The active-debt inscriptions and the federal-funds notifications over HTTP: every refused
// rule answered at once, numbers within exercise (and entity), the update of a kept number,
// the delete within the request's entity and exercise; a notification's revenue rows are
// replaced on save (new rows numbered above every kept item) and go with its delete.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <set>
#include <string>
#include <vector>

#include "AmountCases.hpp"
#include "Session.hpp"

namespace revenue_registers_http_tests {

using TJson = nlohmann::ordered_json;

const std::string kDativa = "/api/v1/torvane/contabil/dativainscricao";
const std::string kNotificacao = "/api/v1/torvane/contabil/notificacaoRecursos";

class RevenueRegistersTest : public testing_support::TSessionSuite {
protected:
    static void SetUpTestSuite() {
        TSessionSuite::SetUpTestSuite();
        if (HasFatalFailure())
            return;
        Session->Database()->ExecuteSql(
            "INSERT INTO TBO_RECEITA (ID, REO_CODREDUZIDO, ENT_CODIGO, EXE_ANO, REO_CATECONOMICA,"
            " REO_FONTE, REO_SUBFONTE, REO_RUBRICA, REO_ALINEA, REO_SUBALINEA, REO_SUBALINEA1,"
            " REO_SUBALINEA2, REO_DET5, REO_DET6, REO_DESCRICAO) VALUES (9801, 81, 1, 2024, '1',"
            " '7', '1', '8', '0', '1', '1', '0', '00', '00', 'FPM')");
        // The prints read the entity's settings.
        Session->Database()->ExecuteSql(
            "UPDATE OR INSERT INTO CON_CONFIGURACOES (ID, ENT_CODIGO, ESFINGE) VALUES (1, 1, 0)");
    }
    void SetUp() override {
        for (const char* table :
             {"CON_DATIVA_INSCRICAO", "TBO_RECURSOS_FEDERAIS", "TBO_RECURSOS_FEDERAIS_REC"})
            Session->Database()->ExecuteSql(std::string("DELETE FROM ") + table);
    }

    static httplib::Headers Context() { return {{"exercicio", "2024"}, {"competencia", "3"}}; }
    static TAnswer Send(const std::string& AMethod, const std::string& APath, const TJson& ABody) {
        auto client = Session->Client();
        return Answer(AMethod == "PUT"
                          ? client.Put(APath, Context(), ABody.dump(), "application/json")
                          : client.Post(APath, Context(), ABody.dump(), "application/json"));
    }
    static TAnswer Get(const std::string& APath) {
        return Answer(Session->Client().Get(APath, Context()));
    }
    static TAnswer Delete(const std::string& APath) {
        return Answer(Session->Client().Delete(APath, Context()));
    }
    static std::string Text(const std::string& ASql) {
        const auto row = Session->Database()->GetValueFromSql(ASql);
        const auto it = row.begin();
        return it == row.end() || it->second.IsNull() ? "null" : it->second.AsString();
    }
    static std::vector<std::string> Messages(const TAnswer& AAnswer) {
        std::vector<std::string> messages;
        if (AAnswer.Body["data"].is_array())
            for (const auto& entry : AAnswer.Body["data"])
                messages.push_back(entry.value("message", ""));
        return messages;
    }

    static TJson Inscricao() {
        return TJson{{"id", 0},          {"reoCodreduzido", 81},  {"anoInscricao", 2024},
                     {"anoReferencia", 2023}, {"datDescricao", "IPTU de 2023"},
                     {"datValor", 150.5}, {"datTipoInscricao", "Tributária"},
                     {"cgIdentificacao", "123.456.789-09"}, {"idReceita", 9801}, {"mes", 3}};
    }
    static TJson Notificacao(TJson ARows) {
        return TJson{{"codigo", 0},
                     {"consolidado", 0},
                     {"entCodigo", 1},
                     {"dataGeracao", "10/03/2024"},
                     {"recursosFederaisRec", std::move(ARows)}};
    }
    static TJson Row(double AValor, int AId = 0, int AItem = 0) {
        return TJson{{"id", AId},          {"item", AItem}, {"codReceita", 81},
                     {"idReceita", 9801}, {"entCodigo", 1}, {"valor", AValor}};
    }
};

TEST_F(RevenueRegistersTest, InscriptionRefusesEveryBrokenRuleAtOnce) {
    const TAnswer empty = Send("POST", kDativa, TJson::object());
    EXPECT_EQ(empty.Status, 400) << empty.Body.dump();
    EXPECT_EQ(Messages(empty),
              (std::vector<std::string>{
                  "O Campo Código da Receita não pode ficar em branco. Favor preenchê-lo.",
                  "O Campo Ano de Inscrição não pode ficar em branco. Favor preenchê-lo.",
                  "O Campo Ano de Referência não pode ficar em branco. Favor preenchê-lo.",
                  "O Campo Descrição não pode ficar em branco. Favor preenchê-lo.",
                  "O Campo valor não pode ser menor ou igual a zero. Favor preenchê-lo.",
                  "O Campo tipo da inscrição não pode ficar em branco. Favor preenchê-lo."}));
    TJson body = Inscricao();
    body["datValor"] = 0;
    body["datDescricao"] = "";
    EXPECT_EQ(Messages(Send("POST", kDativa, body)),
              (std::vector<std::string>{
                  "O Campo Descrição não pode ficar em branco. Favor preenchê-lo.",
                  "O Campo valor não pode ser menor ou igual a zero. Favor preenchê-lo."}));
    EXPECT_EQ(Text("SELECT COUNT(*) FROM CON_DATIVA_INSCRICAO"), "0");
}

TEST_F(RevenueRegistersTest, InscriptionsAreNumberedListedUpdatedAndDeleted) {
    // A row of another entity with number 1 neither blocks nor shares the numbering.
    Session->Database()->ExecuteSql(
        "INSERT INTO CON_DATIVA_INSCRICAO (ID, DAT_CODIGO, EXE_ANO, ENT_CODIGO, ID_RECEITA,"
        " DAT_DESCRICAO) VALUES (88001, 1, 2024, 2, 9801, 'Outra entidade')");
    const TAnswer first = Send("POST", kDativa, Inscricao());
    ASSERT_EQ(first.Status, 200) << first.Body.dump();
    EXPECT_EQ(first.Body["data"].value("datCodigo", 0), 1);
    const int firstId = first.Body["data"].value("id", 0);
    EXPECT_GT(firstId, 0);
    TJson second = Inscricao();
    second["anoInscricao"] = nullptr;  // null passes and is stored as null
    second["idReceita"] = 9899;        // no such revenue: stored, not listed
    const TAnswer stored = Send("POST", kDativa, second);
    ASSERT_EQ(stored.Status, 200) << stored.Body.dump();
    EXPECT_EQ(stored.Body["data"].value("datCodigo", 0), 2);
    EXPECT_EQ(Text("SELECT ANO_INSCRICAO FROM CON_DATIVA_INSCRICAO WHERE DAT_CODIGO = 2"
                   " AND ENT_CODIGO = 1"),
              "null");

    const TAnswer list = Get(kDativa + "/");
    ASSERT_EQ(list.Status, 200) << list.Body.dump();
    const auto& rows = list.Body["data"]["conDativaInscricaos"];
    ASSERT_EQ(rows.size(), 1u) << list.Body.dump();
    EXPECT_EQ(rows[0].value("datCodigo", 0), 1);
    EXPECT_EQ(rows[0].value("reoDescricao", ""), "FPM");
    EXPECT_EQ(rows[0].value("datDescricao", ""), "IPTU de 2023");

    TJson update = Inscricao();
    update["id"] = firstId;
    update["datCodigo"] = 1;
    update["datDescricao"] = "IPTU de 2023 (revisto)";
    const TAnswer updated = Send("PUT", kDativa + "/", update);
    ASSERT_EQ(updated.Status, 200) << updated.Body.dump();
    EXPECT_EQ(updated.Body["data"].value("id", 0), firstId);
    EXPECT_EQ(Text("SELECT DAT_DESCRICAO FROM CON_DATIVA_INSCRICAO WHERE ID = " +
                   std::to_string(firstId)),
              "IPTU de 2023 (revisto)");
    EXPECT_EQ(Text("SELECT COUNT(*) FROM CON_DATIVA_INSCRICAO WHERE ENT_CODIGO = 1"), "2");

    struct TCase {
        std::string id;
        int status;
        bool ok;
        std::string text;
    } cases[] = {{std::to_string(firstId), 200, true, "Lançamento de Dívida Ativa excluído."},
                 {std::to_string(firstId), 200, false, "Lançamento de Dívida não encontrado."},
                 {"88001", 200, false, "Lançamento de Dívida não encontrado."},
                 {"abc", 400, false, ""}};
    for (const auto& c : cases) {
        const TAnswer answer = Delete(kDativa + "/" + c.id);
        EXPECT_EQ(answer.Status, c.status) << c.id << " " << answer.Body.dump();
        EXPECT_EQ(answer.Body.value("status", !c.ok), c.ok) << c.id << " " << answer.Body.dump();
        if (c.status == 400)
            EXPECT_EQ(answer.Body["data"], "Falha ao excluir a dívida ativa.");
        else
            EXPECT_EQ(answer.Body[c.ok ? "data" : "error"], c.text) << answer.Body.dump();
    }
    EXPECT_EQ(Text("SELECT COUNT(*) FROM CON_DATIVA_INSCRICAO WHERE ID = 88001"), "1");
}

TEST_F(RevenueRegistersTest, NotificationRefusesEveryBrokenRule) {
    const std::string outOfMonth =
        "Atenção! você está tentando lançar um Regitro com a data no mês de Abril Não é "
        "permitido o lançamento fora do mês selecionado no momento.";
    struct TCase {
        const char* what;
        TJson body;
        std::vector<std::string> messages;
    } cases[] = {
        {"sum truncates to zero", Notificacao(TJson::array({Row(0.004)})),
         {"A soma dos valores das receitas não pode ser zero."}},
        {"consolidado null",
         [] {
             TJson b = Notificacao(TJson::array({Row(10)}));
             b["consolidado"] = nullptr;
             return b;
         }(),
         {"O campo consolidado não for informado."}},
        {"one entity without entity",
         [] {
             TJson b = Notificacao(TJson::array({Row(10)}));
             b["entCodigo"] = 0;
             return b;
         }(),
         {"Quando não for consolidado, deve ser informado a a entidade."}},
        {"date in another month",
         [] {
             TJson b = Notificacao(TJson::array({Row(10)}));
             b["dataGeracao"] = "10/04/2024";
             return b;
         }(),
         {outOfMonth}},
    };
    for (const auto& c : cases) {
        const TAnswer answer = Send("POST", kNotificacao + "/", c.body);
        EXPECT_EQ(answer.Status, 400) << c.what << " " << answer.Body.dump();
        EXPECT_EQ(Messages(answer), c.messages) << c.what;
    }
    EXPECT_EQ(Text("SELECT COUNT(*) FROM TBO_RECURSOS_FEDERAIS"), "0");
    // Consolidated without an entity is stored with ENT_CODIGO null.
    TJson consolidated = Notificacao(TJson::array({Row(10)}));
    consolidated["consolidado"] = 1;
    consolidated["entCodigo"] = 0;
    const TAnswer stored = Send("POST", kNotificacao + "/", consolidated);
    ASSERT_EQ(stored.Status, 200) << stored.Body.dump();
    EXPECT_EQ(Text("SELECT ENT_CODIGO FROM TBO_RECURSOS_FEDERAIS"), "null");
}

TEST_F(RevenueRegistersTest, NotificationRowsKeepTheirItemsAndGoWithTheDelete) {
    const TAnswer created =
        Send("POST", kNotificacao + "/", Notificacao(TJson::array({Row(100), Row(200)})));
    ASSERT_EQ(created.Status, 200) << created.Body.dump();
    const TJson& data = created.Body["data"];
    EXPECT_EQ(data.value("codigo", 0), 1);
    const int id = data.value("id", 0);
    ASSERT_EQ(data["recursosFederaisRec"].size(), 2u);
    const TJson kept = data["recursosFederaisRec"][1];
    EXPECT_EQ(kept.value("item", 0), 2);

    // A new row placed before the kept item 2 takes 3, never the kept row's number.
    TJson update = Notificacao(TJson::array(
        {Row(50), Row(200, kept.value("id", 0), kept.value("item", 0))}));
    update["codigo"] = 1;
    update["id"] = id;
    const TAnswer saved = Send("PUT", kNotificacao + "/", update);
    ASSERT_EQ(saved.Status, 200) << saved.Body.dump();
    const auto& rows = saved.Body["data"]["recursosFederaisRec"];
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0].value("item", 0), 3);
    EXPECT_EQ(rows[1].value("item", 0), 2);
    EXPECT_GT(rows[0].value("id", 0), 0);
    EXPECT_EQ(Text("SELECT LIST(ITEM || '=' || CAST(VALOR AS INTEGER), ',') FROM"
                   " (SELECT ITEM, VALOR FROM TBO_RECURSOS_FEDERAIS_REC ORDER BY ITEM)"),
              "2=200,3=50");

    const TAnswer detail = Get(kNotificacao + "/detalhe/?codigo=1");
    ASSERT_EQ(detail.Status, 200) << detail.Body.dump();
    EXPECT_EQ(detail.Body["data"]["recursosFederaisRec"].size(), 2u) << detail.Body.dump();
    EXPECT_EQ(detail.Body["data"]["recursosFederaisRec"][0].value("rubrica", ""),
              "1.7.1.8.0.1.1.0.00.00");

    const TAnswer deleted = Delete(kNotificacao + "/" + std::to_string(id));
    EXPECT_EQ(deleted.Status, 200);
    EXPECT_EQ(deleted.Body["data"], "Notificação de Recursos excluído.") << deleted.Body.dump();
    EXPECT_EQ(Text("SELECT COUNT(*) FROM TBO_RECURSOS_FEDERAIS_REC"), "0");
    const TAnswer again = Delete(kNotificacao + "/" + std::to_string(id));
    EXPECT_EQ(again.Body["error"], "Notificação de Recursos não encontrado.");
}

TEST_F(RevenueRegistersTest, NotificationLettersAndRelationArePrinted) {
    Session->Database()->ExecuteSql("DELETE FROM TBO_RECURSOS_FEDERAIS_DEST");
    Session->Database()->ExecuteSql(
        "INSERT INTO TBO_RECURSOS_FEDERAIS_DEST (CODIGO, TIPO_ENTIDADE, PRONOME, DESTINATARIO,"
        " DESTINADO, INATIVO) VALUES (1, 1, 1, 'Vereador Paulo', 'Câmara de Vila Nova', 'N')");
    Session->Database()->ExecuteSql(
        "INSERT INTO TBO_RECURSOS_FEDERAIS_DEST (CODIGO, TIPO_ENTIDADE, PRONOME, DESTINATARIO,"
        " DESTINADO, INATIVO) VALUES (2, 2, 2, 'Inativo Pedro', 'Partido', 'S')");
    const TAnswer created =
        Send("POST", kNotificacao + "/", Notificacao(TJson::array({Row(1234.5)})));
    ASSERT_EQ(created.Status, 200) << created.Body.dump();

    const TPrinted letters = Print({{"tagRelatorio", 249},
                                    {"titleRelatorio", "Notificação"},
                                    {"entidadeSelecionada", 1},
                                    {"codNotificacao1", 1},
                                    {"codNotificacao2", 3}});
    ASSERT_EQ(letters.Protocol.value("status", -1), 2)
        << letters.Protocol.dump() << Session->Server().Console();
    for (const char* shown : {"Vereador Paulo", "Presidente da Câmara Municipal", "FPM",
                              "1.234,50"})
        EXPECT_NE(letters.Text.find(shown), std::string::npos) << shown << "\n" << letters.Text;
    EXPECT_EQ(letters.Text.find("Inativo Pedro"), std::string::npos) << letters.Text;

    const TPrinted relation = Print({{"tagRelatorio", 360},
                                     {"titleRelatorio", "Relação"},
                                     {"entidadeSelecionada", 1},
                                     {"codNotificacao1", 1},
                                     {"codNotificacao2", 3}});
    ASSERT_EQ(relation.Protocol.value("status", -1), 2)
        << relation.Protocol.dump() << Session->Server().Console();
    for (const char* shown : {"FPM", "1.234,50", "1.7.1.8.0.1.1.0.00.00"})
        EXPECT_NE(relation.Text.find(shown), std::string::npos) << shown << "\n" << relation.Text;
}

// The amounts of the case table through an inscription's value and its opening balance, which
// keeps its cents as well.
TEST_F(RevenueRegistersTest, InscriptionAmountsAreKeptToTheCentOrRefusedNamingTheirField) {
    testing_support::CheckAmounts<TAnswer>(
        {{"datValor", "datSaldoInicial"},
         [](const TJson& AValue) {
             TJson body = Inscricao();
             body["datValor"] = AValue;
             body["datSaldoInicial"] = AValue;
             return Send("POST", kDativa, body);
         },
         [] { return std::stoll(Text("SELECT COUNT(*) FROM CON_DATIVA_INSCRICAO")); },
         [](const TAnswer& AAnswer) {
             const TJson& data = AAnswer.Body["data"];
             const auto row = Session->Database()->GetValueFromSql(
                 "SELECT DAT_VALOR, DAT_SALDO_INICIAL FROM CON_DATIVA_INSCRICAO WHERE ID = " +
                 data["id"].dump());
             EXPECT_DOUBLE_EQ(row.at("DAT_SALDO_INICIAL").AsFloat(), row.at("DAT_VALOR").AsFloat());
             EXPECT_DOUBLE_EQ(data["datSaldoInicial"].get<double>(),
                              row.at("DAT_SALDO_INICIAL").AsFloat());
             return std::pair{data["datValor"].get<double>(), row.at("DAT_VALOR").AsFloat()};
         }});
}

}  // namespace revenue_registers_http_tests
