// The monthly financial quotas ("cotasfinanceiras") and their reallocation
// ("remancotasfinanceira/"): the month's list of the budget's categories, batch saves within the
// request's entity and exercise, each month of a batch against its revenue estimate; the rules
// of a reallocation, its numbering, an update that replaces the items, the detail and deletes.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "Session.hpp"

namespace cotas_financeiras_tests {

using TJson = nlohmann::ordered_json;

const std::string kCotas = "/api/v1/torvane/contabil/cotasfinanceiras";
const std::string kReman = "/api/v1/torvane/contabil/remancotasfinanceira/";

class CotasFinanceirasTest : public testing_support::TSessionSuite {
protected:
    static void SetUpTestSuite() {
        TSessionSuite::SetUpTestSuite();
        if (::testing::Test::HasFatalFailure())
            return;
        auto db = Session->Database();
        const char* category =
            "UPDATE OR INSERT INTO TI_CATEGORIA (CAT_CODREDUZIDO, CAT_CATECONOMICA, CAT_SUBCATECONOMICA,"
            " CAT_ELEMENTO, CAT_SUBELEMENTO, CAT_ITEM, CAT_SUBITEM, CAT_DESCRICAO)"
            " VALUES (?, ?, ?, '90', ?, '00', '00', ?) MATCHING (CAT_CODREDUZIDO)";
        db->ExecuteSql(category, {31, "3", "3", "30", "Material de consumo"});
        db->ExecuteSql(category, {32, "3", "3", "39", "Outros serviços"});
        db->ExecuteSql(category, {44, "4", "4", "51", "Obras"});
        const char* expense = "INSERT INTO TBO_DESPESA (ENT_CODIGO, EXE_ANO, DES_CODREDUZIDO,"
                              " CAT_CODREDUZIDO) VALUES (?, 2024, ?, ?)";
        db->ExecuteSql(expense, {1, 1, 31});
        db->ExecuteSql(expense, {1, 2, 31});
        db->ExecuteSql(expense, {1, 3, 32});
        db->ExecuteSql(expense, {2, 1, 44});
        const char* revenue = "INSERT INTO TBO_RECEITA (REO_CODREDUZIDO, ENT_CODIGO, EXE_ANO,"
                              " REO_ESTMES1, REO_ESTMES2) VALUES (?, ?, 2024, ?, ?)";
        db->ExecuteSql(revenue, {1, 1, 300.25, 600});
        db->ExecuteSql(revenue, {2, 1, 200.25, 400});
        db->ExecuteSql(revenue, {1, 2, 99999, 99999});
    }
    void SetUp() override {
        auto db = Session->Database();
        for (const char* table :
             {"CON_COTAS_FINANCEIRAS", "CON_REMAN_COTA_FIN", "CON_REMAN_COTA_FIN_CAT"})
            db->ExecuteSql(std::string("DELETE FROM ") + table);
    }

    static TJson Quota(int ACat, double AValor, int AMes = 1) {
        return {{"catCodreduzido", ACat}, {"valor", AValor}, {"mes", AMes}, {"entCodigo", 1},
                {"exeAno", 2024}};
    }
    static TJson Batch(const std::vector<TJson>& AQuotas) {
        return {{"conCotasFinanceirasLote", AQuotas}};
    }
    static TJson Item(const char* ATipo, int ACat, double AValor) {
        return {{"tipo", ATipo}, {"catCodreduzido", ACat}, {"valor", AValor}};
    }
    static TJson Reman(const std::vector<TJson>& AItems, const std::string& AData = "10/01/2024") {
        return {{"data", AData}, {"usuario", 1}, {"remanjeamentoItens", AItems}};
    }
    static TAnswer Post(const std::string& APath, const TJson& ABody) {
        return Answer(Session->Client().Post(APath, ABody.dump(), "application/json"));
    }
    static std::vector<std::string> Messages(const TAnswer& AAnswer) {
        std::vector<std::string> messages;
        if (AAnswer.Body["data"].is_array())
            for (const TJson& entry : AAnswer.Body["data"])
                messages.push_back(entry.value("path", "") + ": " + entry.value("message", ""));
        return messages;
    }
    static std::string Text(const std::string& ASql) {
        const TFieldValue value = Session->Database()->GetValueFromSql(ASql)["V"];
        return value.IsNull() ? "null" : value.AsString();
    }
    // "<category>:<cents>:<has id>" of the month's list.
    static std::vector<std::string> Month(const std::string& AQuery = "") {
        const TAnswer list = Answer(Session->Client().Get(kCotas + "/" + AQuery));
        EXPECT_EQ(list.Status, 200) << list.Body.dump();
        std::vector<std::string> rows;
        if (list.Body["data"].contains("conCotasFinanceirass"))
            for (const TJson& row : list.Body["data"]["conCotasFinanceirass"])
                rows.push_back(std::to_string(row.value("catCodreduzido", 0)) + ":" +
                               std::to_string(static_cast<int>(row.value("valor", 0.0) * 100 + 0.5)) +
                               ":" + (row["id"].is_null() ? "-" : "id") + ":" +
                               row.value("naturezaDespesa", ""));
        return rows;
    }
    // "<codigo>:<tipo>:<category>:<value>" of the stored items, by ID.
    static std::string StoredItems() {
        return Text("SELECT LIST(CODIGO || ':' || TIPO || ':' || CAT_CODREDUZIDO || ':' ||"
                    " CAST(VALOR AS INTEGER), ',') V FROM (SELECT * FROM CON_REMAN_COTA_FIN_CAT"
                    " ORDER BY ID)");
    }
};

// A month lists every category of the entity's budget once, with 0 and no id until a quota is
// stored; a batch reaching the estimate to the cent is stored under the request's entity, and
// saved again it updates the same rows; a quota of a category outside the budget lists too.
TEST_F(CotasFinanceirasTest, MonthListAndBatchSaves) {
    EXPECT_EQ(Month(), (std::vector<std::string>{"31:0:-:3.3.90.30.00.00", "32:0:-:3.3.90.39.00.00"}));
    TJson first = Batch({Quota(31, 300.25), Quota(32, 200.25)});
    first["conCotasFinanceirasLote"][0]["entCodigo"] = 2;
    const TAnswer saved = Post(kCotas, first);
    ASSERT_EQ(saved.Status, 200) << saved.Body.dump();
    const TJson& items = saved.Body["data"]["conCotasFinanceirasLote"];
    ASSERT_EQ(items.size(), 2u) << saved.Body.dump();
    const int id31 = items[0].value("id", 0);
    EXPECT_GT(id31, 0);
    EXPECT_EQ(items[0]["entCodigo"], 1);
    const TAnswer again = Post(kCotas, Batch({Quota(31, 0), Quota(32, 500.5), Quota(44, 0)}));
    ASSERT_EQ(again.Status, 200) << again.Body.dump();
    EXPECT_EQ(again.Body["data"]["conCotasFinanceirasLote"][0]["id"], id31);
    EXPECT_EQ(Text("SELECT LIST(CAT_CODREDUZIDO || ':' || ENT_CODIGO || ':' || EXE_ANO || ':' ||"
                   " MES || ':' || CAST(VALOR * 100 AS INTEGER), ',') V FROM (SELECT * FROM"
                   " CON_COTAS_FINANCEIRAS ORDER BY CAT_CODREDUZIDO)"),
              "31:1:2024:1:0,32:1:2024:1:50050,44:1:2024:1:0");
    EXPECT_EQ(Month("?mes=1"),
              (std::vector<std::string>{"31:0:id:3.3.90.30.00.00", "32:50050:id:3.3.90.39.00.00",
                                        "44:0:id:4.4.90.51.00.00"}));
    EXPECT_EQ(Month("?mes=2"), (std::vector<std::string>{"31:0:-:3.3.90.30.00.00",
                                                         "32:0:-:3.3.90.39.00.00"}));
}

// The rules of a batch; each month of the batch against its own estimate (the entity's:
// 500,50 in January, 1.000,00 in February).
TEST_F(CotasFinanceirasTest, BatchRules) {
    const std::string over = ": A soma das Cotas Financeiras não pode ser maior que a Estimativa "
                             "Mensal da Receita(";
    const struct {
        TJson Body;
        std::vector<std::string> Messages;
    } cases[] = {
        {TJson::object(), {"undefined: É necessário informar os itens da cota financeira."}},
        {Batch({}), {"undefined: É necessário informar os itens da cota financeira."}},
        {Batch({Quota(31, 300.26), Quota(32, 200.25)}), {over + "500,50)"}},
        {Batch({Quota(31, 600), Quota(32, 10, 2)}), {over + "500,50)"}},
        {Batch({Quota(31, 500.5), Quota(32, 1000.01, 2)}), {over + "1.000,00)"}},
        {Batch({Quota(0, -1, 0)}),
         {"catCodreduzido: É necessário informar o código da categoria da despesa.",
          "valor: É necessário informar o valor maior ou igual a zero.",
          "mes: É necessário informar o mês do lançamento."}},
        {Batch({Quota(31, 1, 13)}), {"undefined: Mês inválido: 13."}},
    };
    for (const auto& c : cases) {
        const TAnswer answer = Post(kCotas, c.Body);
        EXPECT_EQ(answer.Status, 400) << c.Body.dump();
        EXPECT_EQ(Messages(answer), c.Messages) << c.Body.dump();
    }
    // Both months within their own estimates, though the batch's total is above either.
    const TAnswer both = Post(kCotas, Batch({Quota(31, 500.5), Quota(32, 1000, 2)}));
    EXPECT_EQ(both.Status, 200) << both.Body.dump();
    EXPECT_EQ(Text("SELECT COUNT(*) V FROM CON_COTAS_FINANCEIRAS"), "2");
}

// The rules of a reallocation, every refusal at once; "S" supplements, any other type
// (lower-case "s" included) reduces.
TEST_F(CotasFinanceirasTest, ReallocationRules) {
    const std::string month = "data: Você está tentando lançar um Registro com a data no mês de ";
    const std::string monthEnd =
        ". Não é permitido o lançamento de um Registro fora do mês selecionado no momento";
    const std::string year =
        "data: Você está tentando lançar um Registro com a data fora do exercício selecionado. "
        "Não é permitido o lançamento de um Registro fora do exercício selecionado no momento";
    const std::string differ =
        "undefined: A soma dos itens da redução deve ser igual ao da suplementação.";
    const std::string zero =
        "undefined: A soma dos itens de redução/suplementação não deve ser igual a zero.";
    const struct {
        TJson Body;
        std::vector<std::string> Messages;
    } cases[] = {
        {Reman({Item("S", 31, 100)}), {differ}},
        {Reman({Item("R", 31, 0), Item("S", 32, 0)}), {zero}},
        // "s" reduces.
        {Reman({Item("R", 31, 60), Item("s", 44, 40), Item("S", 32, 100)}), {}},
        {Reman({Item("R", 31, 10), Item("S", 32, 10)}, "10/03/2024"), {month + "Março" + monthEnd}},
        {Reman({Item("R", 31, 10), Item("S", 32, 10)}, ""), {month + monthEnd, year}},
        {Reman({TJson{{"valor", 10}}}),
         {"undefined: O campo tipo dos itens do remanejamento deve ser informado.",
          "undefined: O campo código reduzido dos itens do remanejamento deve ser informado.",
          differ}},
        {Reman({Item("R", 31, 10), Item("S", 32, 10)}, "xx"), {": Data inválida 'xx'"}},
    };
    for (const auto& c : cases) {
        const TAnswer answer = Post(kReman, c.Body);
        if (c.Messages.empty()) {
            EXPECT_EQ(answer.Status, 200) << answer.Body.dump();
            continue;
        }
        EXPECT_EQ(answer.Status, 400) << c.Body.dump();
        EXPECT_EQ(Messages(answer), c.Messages) << c.Body.dump();
    }
    EXPECT_EQ(Text("SELECT COUNT(*) V FROM CON_REMAN_COTA_FIN"), "1");
    // An item below the cent is refused naming its member, and nothing of it is stored.
    const TAnswer subCent =
        Post(kReman, Reman({Item("R", 31, 60), Item("s", 44, 40), Item("S", 32, 100.009)}));
    EXPECT_EQ(subCent.Status, 400) << subCent.Body.dump();
    EXPECT_EQ(subCent.Body.value("error", ""),
              "O valor 100,009 do campo valor tem mais casas decimais do que o campo guarda (2 "
              "casas decimais).")
        << subCent.Body.dump();
    EXPECT_EQ(Text("SELECT COUNT(*) V FROM CON_REMAN_COTA_FIN"), "1");
}

// Numbers within the request's entity and exercise; an update replaces the items (a dropped
// or changed item does not stay), so the stored reallocation balances; the detail gives every
// item whatever the paging; a delete removes the items and reaches only the entity's rows.
TEST_F(CotasFinanceirasTest, ReallocationUpdateDetailAndDelete) {
    TJson body = Reman({Item("R", 31, 100), Item("R", 32, 50), Item("S", 44, 150)});
    body["entCodigo"] = 2;
    const TAnswer first = Post(kReman, body);
    ASSERT_EQ(first.Status, 200) << first.Body.dump();
    const TJson& saved = first.Body["data"];
    EXPECT_EQ(saved["codigo"], 1);
    EXPECT_EQ(saved["entCodigo"], 1);
    EXPECT_EQ(saved["valor"], 150);
    EXPECT_EQ(saved["mes"], 1);
    const int id = saved.value("id", 0);
    EXPECT_EQ(saved["remanjeamentoItens"][2]["idRemanejamento"], id);
    EXPECT_EQ(Post(kReman, Reman({Item("R", 31, 5), Item("S", 32, 5)})).Body["data"]["codigo"], 2);
    EXPECT_EQ(StoredItems(), "1:R:31:100,1:R:32:50,1:S:44:150,2:R:31:5,2:S:32:5");

    TJson changed = Reman({Item("R", 31, 80), Item("S", 32, 80)});
    changed["codigo"] = 1;
    const TAnswer updated =
        Answer(Session->Client().Put(kReman, changed.dump(), "application/json"));
    ASSERT_EQ(updated.Status, 200) << updated.Body.dump();
    EXPECT_EQ(updated.Body["data"]["id"], id);
    EXPECT_EQ(StoredItems(), "2:R:31:5,2:S:32:5,1:R:31:80,1:S:32:80");
    EXPECT_EQ(Text("SELECT CAST(VALOR AS INTEGER) V FROM CON_REMAN_COTA_FIN WHERE ID = " +
                   std::to_string(id)),
              "80");

    auto db = Session->Database();
    db->ExecuteSql("INSERT INTO CON_REMAN_COTA_FIN (ID, CODIGO, ENT_CODIGO, EXE_ANO, MES, VALOR)"
                   " VALUES (900, 1, 2, 2024, 1, 7)");
    db->ExecuteSql("INSERT INTO CON_REMAN_COTA_FIN_CAT (CODIGO, ENT_CODIGO, EXE_ANO, TIPO,"
                   " CAT_CODREDUZIDO, VALOR, ID_REMANEJAMENTO) VALUES (1, 2, 2024, 'R', 44, 7, 900)");
    const TAnswer list = Answer(Session->Client().Get(kReman));
    EXPECT_EQ(list.Body["data"]["conRemanCotaFins"].size(), 2u) << list.Body.dump();

    const TAnswer detail = Answer(Session->Client().Get(
        kReman + "detalhe/?codigo=1", {{"KV-Paginate", "true"}, {"offset", "1"}, {"page", "1"}}));
    ASSERT_EQ(detail.Status, 200) << detail.Body.dump();
    const TJson& items = detail.Body["data"]["remanjeamentoItens"];
    ASSERT_EQ(items.size(), 2u) << detail.Body.dump();
    EXPECT_EQ(items[0]["naturezaDespesa"], "3.3.90.30.00.00");
    EXPECT_EQ(items[1]["catDescricao"], "Outros serviços");
    const TAnswer none = Answer(Session->Client().Get(kReman + "detalhe/?codigo=9"));
    EXPECT_EQ(none.Status, 400);
    EXPECT_EQ(none.Body["error"], "Remanejamento não localizado.");

    auto client = Session->Client();
    const TAnswer foreign = Answer(client.Delete(kReman + "900"));
    EXPECT_EQ(foreign.Body["status"], false);
    EXPECT_EQ(foreign.Body["error"], "Remanejamento não encontrado.");
    const TAnswer deleted = Answer(client.Delete(kReman + std::to_string(id)));
    EXPECT_EQ(deleted.Body["status"], true);
    EXPECT_EQ(deleted.Body["data"], "Remanejamento excluído.");
    EXPECT_EQ(StoredItems(), "2:R:31:5,2:S:32:5,1:R:44:7");
    EXPECT_EQ(Answer(client.Delete(kReman + std::to_string(id))).Body["error"],
              "Remanejamento não encontrado.");
}

}  // namespace cotas_financeiras_tests
