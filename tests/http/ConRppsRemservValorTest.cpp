// The servants' remuneration values ("api/v1/torvane/contabil/remservidor/"): the catalogue of a
// year with the request's entity's values of a month, stored or not; the catalogue carried into
// the finished exercises by every list, also one that fails; the required query parameters; the
// batch's action taken from its first value and the per-item numbers; the checks of a batch;
// the request's entity stored whatever the body names; a number never taken twice beside a
// concurrent insert; the answer after the commit; and no book generation.
#include <gtest/gtest.h>
#include <httplib.h>

#include <chrono>
#include <future>
#include <map>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "Session.hpp"

namespace rpps_remserv_tests {

using TJson = nlohmann::ordered_json;

const std::string kRoot = "/api/v1/torvane/contabil/remservidor/";
const char* const kListFailure = "Falha ao requisitar os valores da remuneração do servidor";
const char* const kSaveFailure = "Não foi possível salvar a remuneração do servidor";

class ConRppsRemservValorTest : public testing_support::TSessionSuite {
protected:
    // The database the server starts on holds 2024 alone, opened as each test opens it again.
    static void SetUpTestSuite() {
        StartSession("", {"DELETE FROM CON_EXERCICIO",
                          "INSERT INTO CON_EXERCICIO (EXE_ANO, EXE_ORC_ATIVO) VALUES (2024, 1)"});
    }
    void SetUp() override {
        auto db = Session->Database();
        db->ExecuteSql("DELETE FROM CON_RPPS_REMSERV_VALOR");
        db->ExecuteSql("DELETE FROM CON_RPPS_REMSERVIDOR");
        db->ExecuteSql("DELETE FROM CON_EXERCICIO");
        // 2024's budget is still open: its catalogue stays as it is stored.
        db->ExecuteSql("INSERT INTO CON_EXERCICIO (EXE_ANO, EXE_ORC_ATIVO) VALUES (2024, 1)");
        Item(1, 2024, "Vencimento base");
        Item(2, 2024, "Gratificação");
        Item(3, 2024, "Adicional por tempo de serviço");
    }

    static void Sql(const std::string& ASql, const std::vector<TFieldValue>& AValues = {}) {
        Session->Database()->ExecuteSql(ASql, AValues);
    }
    static void Item(int ACodigo, int AAno, const std::string& ADescricao) {
        Sql("INSERT INTO CON_RPPS_REMSERVIDOR (CODIGO, EXE_ANO, DESCRICAO) VALUES (?, ?, ?)",
            {ACodigo, AAno, ADescricao});
    }
    // A stored value, written as another program would.
    static void Stored(int ACodigo, int AEntidade, int AMes, int AId, double AValor) {
        Sql("INSERT INTO CON_RPPS_REMSERV_VALOR (ID, CODIGO, ENT_CODIGO, EXE_ANO, MES, VALOR)"
            " VALUES (?, ?, ?, 2024, ?, ?)",
            {AId, ACodigo, AEntidade, AMes, AValor});
    }
    static std::string Value(const std::string& ASql) {
        const auto row = Session->Database()->GetValueFromSql(ASql);
        const auto it = row.begin();
        return it == row.end() || it->second.IsNull() ? "null" : it->second.AsString();
    }
    static int CatalogueId(int ACodigo, int AAno) {
        return std::stoi(Value("SELECT ID FROM CON_RPPS_REMSERVIDOR WHERE CODIGO = " +
                               std::to_string(ACodigo) + " AND EXE_ANO = " + std::to_string(AAno)));
    }
    static TAnswer List(const std::string& AQuery, const httplib::Headers& AHeaders = {}) {
        return Answer(Session->Client().Get(kRoot + AQuery, AHeaders));
    }
    // A batch of AValues ({x} alone would be x itself as a TJson).
    static TAnswer Save(const std::vector<TJson>& AValues, bool APut = false) {
        TJson values = TJson::array();
        for (const TJson& value : AValues) values.push_back(value);
        const std::string body = TJson{{"conRppsRemservValorLote", values}}.dump();
        auto client = Session->Client();
        return Answer(APut ? client.Put(kRoot, body, "application/json")
                           : client.Post(kRoot, body, "application/json"));
    }
    static TJson Valor(int ACodigo, int AMes, double AValor, const TJson& AChanges = {}) {
        TJson value = {{"codigo", ACodigo},
                       {"entCodigo", 1},
                       {"exeAno", 2024},
                       {"mes", AMes},
                       {"valor", AValor}};
        if (AChanges.is_object())
            value.update(AChanges);
        return value;
    }
    // The listed rows by item code.
    static std::map<int, TJson> Rows(const TAnswer& AAnswer) {
        std::map<int, TJson> rows;
        for (const TJson& row : AAnswer.Body["data"].value("conRppsRemservValors", TJson::array()))
            rows[row["codigo"].get<int>()] = row;
        return rows;
    }
};

TEST_F(ConRppsRemservValorTest, AMonthWithoutValuesListsEveryItemAtZero) {
    const TAnswer answer = List("?exeAno=2024&mes=3");
    ASSERT_EQ(answer.Status, 200) << answer.Body.dump();
    const TJson& rows = answer.Body["data"]["conRppsRemservValors"];
    ASSERT_EQ(rows.size(), 3u) << answer.Body.dump();
    const char* const names[] = {"Vencimento base", "Gratificação",
                                 "Adicional por tempo de serviço"};
    for (int at = 0; at < 3; ++at) {
        SCOPED_TRACE(at);
        const TJson& row = rows[at];
        EXPECT_EQ(row["codigo"], at + 1);
        EXPECT_EQ(row["descricao"], names[at]);
        EXPECT_EQ(row["exeAno"], 2024);
        EXPECT_EQ(row["entCodigo"], 1);
        EXPECT_EQ(row["mes"], 3);
        EXPECT_EQ(row["valor"], 0);
        EXPECT_TRUE(row["id"].is_null()) << row.dump();
        EXPECT_EQ(row["idRemservidor"], CatalogueId(at + 1, 2024));
    }
    // Another year has no catalogue: no list.
    const TAnswer none = List("?exeAno=2023&mes=3");
    ASSERT_EQ(none.Status, 200) << none.Body.dump();
    EXPECT_EQ(none.Body["data"], TJson::object());
}

TEST_F(ConRppsRemservValorTest, TheStoredValuesOfTheEntityAndMonthAreListed) {
    Stored(2, 1, 3, 1, 150.25);
    Stored(1, 2, 3, 1, 99);  // another entity's
    Stored(1, 1, 4, 1, 77);  // another month's
    const TAnswer answer = List("?exeAno=2024&mes=3");
    ASSERT_EQ(answer.Status, 200) << answer.Body.dump();
    auto rows = Rows(answer);
    ASSERT_EQ(rows.size(), 3u) << answer.Body.dump();
    EXPECT_EQ(rows[1]["valor"], 0);
    EXPECT_TRUE(rows[1]["id"].is_null());
    EXPECT_DOUBLE_EQ(rows[2]["valor"].get<double>(), 150.25);
    EXPECT_EQ(rows[2]["id"], 1);
    EXPECT_EQ(rows[2]["mes"], 3);
    EXPECT_EQ(rows[2]["entCodigo"], 1);
    EXPECT_EQ(rows[3]["valor"], 0);

    // The query's other JSON names filter the rows; the paging headers page them.
    const TAnswer one = List("?exeAno=2024&mes=3&codigo=2");
    ASSERT_EQ(one.Status, 200) << one.Body.dump();
    ASSERT_EQ(Rows(one).size(), 1u);
    EXPECT_DOUBLE_EQ(Rows(one)[2]["valor"].get<double>(), 150.25);
    const TAnswer page =
        List("?exeAno=2024&mes=3", {{"KV-Paginate", "true"}, {"offset", "2"}, {"page", "2"}});
    ASSERT_EQ(page.Status, 200) << page.Body.dump();
    const TJson& paged = page.Body["data"]["conRppsRemservValors"];
    ASSERT_EQ(paged.size(), 1u) << page.Body.dump();
    EXPECT_EQ(paged[0]["codigo"], 3);
    EXPECT_EQ(page.Body["data"]["paginacao"]["totalReg"], "3") << page.Body.dump();
}

TEST_F(ConRppsRemservValorTest, EveryListCarriesTheCatalogueIntoTheFinishedExercises) {
    Sql("INSERT INTO CON_EXERCICIO (EXE_ANO, EXE_ORC_ATIVO) VALUES (2025, 2)");
    Sql("INSERT INTO CON_EXERCICIO (EXE_ANO, EXE_ORC_ATIVO) VALUES (2026, 0)");
    // An item of an earlier year only, and an item whose name changed since.
    Item(9, 2023, "Abono de permanência");
    Item(2, 2023, "Gratificação (antiga)");
    const TAnswer answer = List("?exeAno=2025&mes=1");
    ASSERT_EQ(answer.Status, 200) << answer.Body.dump();
    auto rows = Rows(answer);
    ASSERT_EQ(rows.size(), 4u) << answer.Body.dump();
    EXPECT_EQ(rows[1]["descricao"], "Vencimento base");
    EXPECT_EQ(rows[2]["descricao"], "Gratificação");
    EXPECT_EQ(rows[9]["descricao"], "Abono de permanência");
    for (auto& [codigo, row] : rows) {
        EXPECT_EQ(row["exeAno"], 2025) << codigo;
        EXPECT_EQ(row["idRemservidor"], CatalogueId(codigo, 2025)) << codigo;
    }
    // Only a finished exercise takes the items, and a second list adds nothing.
    EXPECT_EQ(Value("SELECT COUNT(*) FROM CON_RPPS_REMSERVIDOR WHERE EXE_ANO IN (2024, 2026)"),
              "3");
    ASSERT_EQ(List("?exeAno=2025&mes=1").Status, 200);
    EXPECT_EQ(Value("SELECT COUNT(*) FROM CON_RPPS_REMSERVIDOR WHERE EXE_ANO = 2025"), "4");

    // A list that fails afterwards has carried the catalogue all the same.
    Item(10, 2024, "Hora extra");
    const TAnswer failed = List("?exeAno=2025");
    EXPECT_EQ(failed.Status, 400) << failed.Body.dump();
    EXPECT_EQ(Value("SELECT DESCRICAO FROM CON_RPPS_REMSERVIDOR WHERE EXE_ANO = 2025"
                    " AND CODIGO = 10"),
              "Hora extra");
}

TEST_F(ConRppsRemservValorTest, TheYearAndTheMonthAreRequired) {
    const struct {
        const char* Query;
        const char* Error;
    } cases[] = {
        {"?exeAno=2024", "O Query Params mes é obrigatório"},
        {"?exeAno=2024&mes=", "O Query Params mes é obrigatório"},
        {"?exeAno=2024&mes=3x", "O Query Params mes é obrigatório"},
        {"?mes=3", "O Query Params exeAno é obrigatório"},
        {"", "O Query Params exeAno é obrigatório"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Query);
        const TAnswer answer = List(c.Query);
        EXPECT_EQ(answer.Status, 400) << answer.Body.dump();
        EXPECT_EQ(answer.Body["status"], false);
        EXPECT_EQ(answer.Body["data"], kListFailure);
        EXPECT_EQ(answer.Body["error"], c.Error);
    }
}

TEST_F(ConRppsRemservValorTest, TheBatchsActionIsItsFirstValues) {
    Stored(1, 1, 1, 1, 10);
    Stored(1, 1, 2, 2, 20);
    Stored(2, 1, 1, 1, 30);
    Stored(1, 2, 1, 8, 40);  // another entity's numbers are its own
    const std::string value =
        " FROM CON_RPPS_REMSERV_VALOR WHERE ENT_CODIGO = 1 AND EXE_ANO = 2024";

    // The first value has no id: every value is numbered anew, also one that carries an id.
    const TAnswer numbered = Save({Valor(1, 3, 11, {{"id", 0}}), Valor(2, 3, 22, {{"id", 7}})});
    ASSERT_EQ(numbered.Status, 200) << numbered.Body.dump();
    const TJson& saved = numbered.Body["data"]["conRppsRemservValorLote"];
    ASSERT_EQ(saved.size(), 2u) << numbered.Body.dump();
    EXPECT_EQ(saved[0]["id"], 3);
    EXPECT_EQ(saved[1]["id"], 2);
    EXPECT_EQ(Value("SELECT ID" + value + " AND CODIGO = 1 AND MES = 3"), "3");
    EXPECT_EQ(Value("SELECT ID" + value + " AND CODIGO = 2 AND MES = 3"), "2");

    // The first value has an id: every value keeps its own, 0 included.
    const TAnswer own = Save({Valor(1, 4, 12, {{"id", 5}}), Valor(2, 4, 23, {{"id", 0}})}, true);
    ASSERT_EQ(own.Status, 200) << own.Body.dump();
    EXPECT_EQ(own.Body["data"]["conRppsRemservValorLote"][0]["id"], 5);
    EXPECT_EQ(own.Body["data"]["conRppsRemservValorLote"][1]["id"], 0);
    EXPECT_EQ(Value("SELECT ID" + value + " AND CODIGO = 1 AND MES = 4"), "5");
    EXPECT_EQ(Value("SELECT ID" + value + " AND CODIGO = 2 AND MES = 4"), "0");

    // A stored month saved again is updated in place; numbered anew, it takes the item's next
    // number.
    const TAnswer again = Save({Valor(1, 1, 13.5)});
    ASSERT_EQ(again.Status, 200) << again.Body.dump();
    EXPECT_EQ(again.Body["data"]["conRppsRemservValorLote"][0]["id"], 6);
    EXPECT_EQ(Value("SELECT COUNT(*)" + value + " AND CODIGO = 1"), "4");
    EXPECT_EQ(Value("SELECT VALOR" + value + " AND CODIGO = 1 AND MES = 1"), "13,5");
    EXPECT_EQ(Value("SELECT ID FROM CON_RPPS_REMSERV_VALOR WHERE ENT_CODIGO = 2"), "8");
}

TEST_F(ConRppsRemservValorTest, ANegativeAmountIsRefusedAndZeroIsNot) {
    const TAnswer refused = Save({Valor(1, 3, -0.01)});
    EXPECT_EQ(refused.Status, 400) << refused.Body.dump();
    EXPECT_EQ(refused.Body["data"], TJson::parse(R"([{"path":"valor",
        "message":"O campo valor não pode ser menor que zero."}])"));
    EXPECT_EQ(Value("SELECT COUNT(*) FROM CON_RPPS_REMSERV_VALOR"), "0");

    const TAnswer zero = Save({Valor(1, 3, 0)});
    ASSERT_EQ(zero.Status, 200) << zero.Body.dump();
    EXPECT_EQ(Value("SELECT VALOR FROM CON_RPPS_REMSERV_VALOR WHERE CODIGO = 1 AND MES = 3"), "0");
}

TEST_F(ConRppsRemservValorTest, EveryCheckOfEveryValueIsAnsweredAtOnce) {
    const TAnswer both =
        Save({Valor(1, 13, 5, {{"mes", 0}}), TJson{{"mes", 3}, {"valor", -1}, {"entCodigo", 0}}});
    EXPECT_EQ(both.Status, 400) << both.Body.dump();
    EXPECT_EQ(both.Body["data"], TJson::parse(R"([
        {"path":"mes","message":"O campo mês está em branco."},
        {"path":"entCodigo","message":"O campo Entidade está em branco."},
        {"path":"exeAno","message":"O campo Exercício está em branco."},
        {"path":"codigo","message":"O campo código está em branco."},
        {"path":"valor","message":"O campo valor não pode ser menor que zero."}])"));

    const TJson noItems = TJson::parse(R"([{"path":"undefined",
        "message":"É necessário os itens da remuneração do servidor."}])");
    for (const char* body :
         {R"({"conRppsRemservValorLote":[]})", R"({})", R"({"conRppsRemservValorLote":null})"}) {
        SCOPED_TRACE(body);
        const TAnswer empty = Answer(Session->Client().Post(kRoot, body, "application/json"));
        EXPECT_EQ(empty.Status, 400);
        EXPECT_EQ(empty.Body["data"], noItems) << empty.Body.dump();
    }
    const TAnswer noObject = Answer(Session->Client().Post(kRoot, "[1]", "application/json"));
    EXPECT_EQ(noObject.Status, 400);
    EXPECT_EQ(noObject.Body["data"], kSaveFailure) << noObject.Body.dump();
    const TAnswer noList = Answer(Session->Client().Post(
        kRoot, R"({"conRppsRemservValorLote":{"codigo":1}})", "application/json"));
    EXPECT_EQ(noList.Status, 400);
    EXPECT_EQ(noList.Body["data"], kSaveFailure) << noList.Body.dump();
    EXPECT_EQ(Value("SELECT COUNT(*) FROM CON_RPPS_REMSERV_VALOR"), "0");
}

TEST_F(ConRppsRemservValorTest, TheValuesAreTheRequestsEntitysWhateverTheBodySays) {
    const std::string queued = "SELECT COUNT(*) FROM CON_NCLISTA_GERACAO";
    const std::string before = Value(queued);
    const TAnswer saved = Save({Valor(1, 3, 100, {{"entCodigo", 2}})});
    ASSERT_EQ(saved.Status, 200) << saved.Body.dump();
    EXPECT_EQ(saved.Body["data"]["conRppsRemservValorLote"][0]["entCodigo"], 1);
    // The answer came after the commit: another connection reads the row.
    EXPECT_EQ(Value("SELECT ENT_CODIGO || '/' || EXE_ANO || '/' || MES || '/' || ID"
                    " FROM CON_RPPS_REMSERV_VALOR WHERE CODIGO = 1"),
              "1/2024/3/1");
    EXPECT_EQ(Value("SELECT COUNT(*) FROM CON_RPPS_REMSERV_VALOR WHERE ENT_CODIGO = 2"), "0");
    // Nothing is queued for the books, and the answer carries no book-generation request.
    EXPECT_EQ(Value(queued), before);
    EXPECT_FALSE(saved.Body.contains("processoContabilizacao")) << saved.Body.dump();
    EXPECT_FALSE(saved.Body["data"].contains("processoContabilizacao")) << saved.Body.dump();
}

// A concurrent writer took the item's next number without committing yet: the save waits on
// the number, takes the following one and leaves the other value as it was.
TEST_F(ConRppsRemservValorTest, ANewNumberNeverMeetsAConcurrentInsert) {
    Stored(1, 1, 1, 1, 10);
    auto other = Session->Database();
    ASSERT_TRUE(other->Starttransaction());
    other->ExecuteSql(
        "INSERT INTO CON_RPPS_REMSERV_VALOR (ID, CODIGO, ENT_CODIGO, EXE_ANO, MES, VALOR)"
        " VALUES (2, 1, 1, 2024, 2, 20)");
    auto saved = std::async(std::launch::async, [] { return Save({Valor(1, 3, 30)}); });
    ASSERT_EQ(saved.wait_for(std::chrono::milliseconds(400)), std::future_status::timeout)
        << "the save must wait for the number";
    ASSERT_TRUE(other->CommitTransaction());
    const TAnswer answer = saved.get();
    ASSERT_EQ(answer.Status, 200) << answer.Body.dump();
    EXPECT_EQ(answer.Body["data"]["conRppsRemservValorLote"][0]["id"], 3);
    EXPECT_EQ(Value("SELECT MES || '/' || VALOR FROM CON_RPPS_REMSERV_VALOR WHERE ID = 2"),
              "2/20.00");
    EXPECT_EQ(Value("SELECT MES FROM CON_RPPS_REMSERV_VALOR WHERE ID = 3"), "3");
}

// A commit that fails is answered as a failure: a database trigger ON TRANSACTION COMMIT in
// this suite's own server refuses a transaction that holds a marked amount (attachments load
// it when they connect, so it is made before any request's attachment).
class ConRppsRemservValorCommitTest : public ConRppsRemservValorTest {
protected:
    static void SetUpTestSuite() {
        ConRppsRemservValorTest::SetUpTestSuite();
        if (HasFatalFailure())
            return;
        auto db = Session->Database();
        db->ExecuteSql("CREATE EXCEPTION E_TESTE_COMMIT_REMSERV 'Confirmação recusada pelo teste'");
        db->ExecuteSql(
            "CREATE TRIGGER TESTE_RECUSA_COMMIT_REMSERV ACTIVE ON TRANSACTION COMMIT AS BEGIN"
            " IF (EXISTS (SELECT 1 FROM CON_RPPS_REMSERV_VALOR WHERE VALOR = 4321.09)) THEN"
            " EXCEPTION E_TESTE_COMMIT_REMSERV; END");
    }
};

TEST_F(ConRppsRemservValorCommitTest, AFailedCommitIsAnsweredAsAFailure) {
    const TAnswer answer = Save({Valor(1, 3, 10), Valor(2, 3, 4321.09)});
    EXPECT_EQ(answer.Status, 400) << answer.Body.dump();
    EXPECT_EQ(answer.Body["status"], false);
    EXPECT_EQ(answer.Body["data"], kSaveFailure);
    EXPECT_EQ(answer.Body["error"], "Falha ao confirmar a gravação.");
    EXPECT_EQ(Value("SELECT COUNT(*) FROM CON_RPPS_REMSERV_VALOR"), "0");
    const TAnswer next = Save({Valor(1, 3, 10)});
    EXPECT_EQ(next.Status, 200) << next.Body.dump();
    EXPECT_EQ(Value("SELECT COUNT(*) FROM CON_RPPS_REMSERV_VALOR"), "1");
}

}  // namespace rpps_remserv_tests
