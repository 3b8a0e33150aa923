// The administrative-expenses annex ("api/v1/torvane/contabil/despesaadministrativa/"): the
// lines of annex 49, type 3 of the request's exercise with the request's entity's entries,
// stored or not; the cross-check of line 3 against line 8; the checks of a batch; the request's
// entity, user and date stored whatever the body names; the update of a stored line; the
// answer after the commit; and no book generation.
#include <gtest/gtest.h>
#include <httplib.h>

#include <map>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "Session.hpp"

namespace rpps_despesas_adm_tests {

using TJson = nlohmann::ordered_json;

// The trailing slash is part of the route, and List appends its query text, such as
// "?bcdaCodigo=3-4", straight after it.
const std::string kRoot = "/api/v1/torvane/contabil/despesaadministrativa/";
// This general text is answered in "data" when a save fails as a whole, with the specific reason
// in "error". Failed field checks put a list of path and message pairs in "data" instead.
const char* const kSaveFailure = "Não foi possível salvar a despesa administrativa";
const char* const kCrossCheck =
    "A Despesas da Administração Grupo 1 não pode ser diferente do valor Empenhado Grupo 3";

// The session and the annex lines are made once and shared by the suite's tests, while the stored
// entries are cleared before each test. A test that changed the annex lines would disturb the ones
// after it.
class ConRppsDespesasAdmTest : public testing_support::TSessionSuite {
protected:
    // A fatal assertion in the base setup only returns from that function, so the failure has to
    // be checked here before Session is used.
    static void SetUpTestSuite() {
        TSessionSuite::SetUpTestSuite();
        if (HasFatalFailure())
            return;
        // Lines 1 to 8 of the annex in 2024; a line of another annex type, of another annex and
        // of another year are not the annex's.
        for (int linha = 1; linha <= 8; ++linha) Line(4900 + linha, 2024, 49, 3, linha);
        Line(4921, 2024, 49, 2, 9);
        Line(4931, 2024, 50, 3, 10);
        Line(4941, 2023, 49, 3, 11);
    }
    // Entries of every entity and exercise go, which lets the tests count over the whole table
    // from 0.
    void SetUp() override { Sql("DELETE FROM CON_RPPS_DESPESAS_ADM"); }

    static void Sql(const std::string& ASql, const std::vector<TFieldValue>& AValues = {}) {
        Session->Database()->ExecuteSql(ASql, AValues);
    }
    static void Line(int AId, int AAno, int AAnexo, int ATipo, int ALinha) {
        Sql("INSERT INTO LRF_BG_ANEXO_ITENS (ID, EXE_ANO, ANEXO, TIPO_ANEXO, LINHA, LINHA_PAI,"
            " GRUPO, DETALHADO, DESCRICAO, LINHA_FILHA) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?)",
            {AId, AAno, AAnexo, ATipo, ALinha, ALinha > 4 ? 5 : 1, ALinha > 4 ? 3 : 1,
             std::string(ALinha % 2 == 0 ? "S" : "N"), "Linha " + std::to_string(ALinha),
             std::string(ALinha > 5 ? "S" : "N")});
    }
    // Meant for a select of one column: it gives that value of the row as text, and "null" both
    // when there is no row and when the value is null. Decimals come out with a comma, as in
    // "250,75".
    static std::string Value(const std::string& ASql) {
        const auto row = Session->Database()->GetValueFromSql(ASql);
        const auto it = row.begin();
        return it == row.end() || it->second.IsNull() ? "null" : it->second.AsString();
    }
    static TAnswer List(const std::string& AQuery = "") {
        return Answer(Session->Client().Get(kRoot + AQuery));
    }
    // A batch of AEntries ({x} alone would be x itself as a TJson).
    static TAnswer Save(const std::vector<TJson>& AEntries, bool APut = false) {
        TJson entries = TJson::array();
        for (const TJson& entry : AEntries) entries.push_back(entry);
        const std::string body = TJson{{"conRppsDespesasAdmLote", entries}}.dump();
        auto client = Session->Client();
        return Answer(APut ? client.Put(kRoot, body, "application/json")
                           : client.Post(kRoot, body, "application/json"));
    }
    // The entry has no id, so saving the same line again relies on the service finding the stored
    // row by itself. Entity 1 and exercise 2024 are the ones the session's requests work under by
    // default.
    static TJson Entry(int ALinha, double AValor, double APercentual = 0) {
        return TJson{{"bcdaCodigo", ALinha},
                     {"entCodigo", 1},
                     {"exeAno", 2024},
                     {"daValor", AValor},
                     {"daPercentual", APercentual}};
    }
    // The listed rows by line.
    static std::map<int, TJson> Rows(const TAnswer& AAnswer) {
        std::map<int, TJson> rows;
        // A body without the list yields an empty map instead of an exception. Rows with the same
        // line collapse into one, so the map's size counts distinct lines, not rows.
        for (const TJson& row : AAnswer.Body["data"].value("conRppsDespesasAdms", TJson::array()))
            rows[row["bcdaCodigo"].get<int>()] = row;
        return rows;
    }
};

TEST_F(ConRppsDespesasAdmTest, AnExerciseWithoutEntriesListsEveryLineAtZero) {
    const TAnswer answer = List();
    ASSERT_EQ(answer.Status, 200) << answer.Body.dump();
    const TJson& rows = answer.Body["data"]["conRppsDespesasAdms"];
    // The count is a fatal check because the loop below indexes rows 0 to 7 directly.
    ASSERT_EQ(rows.size(), 8u) << answer.Body.dump();
    for (int at = 0; at < 8; ++at) {
        SCOPED_TRACE(at);
        const TJson& row = rows[at];
        const int linha = at + 1;
        // The rows are read by position, so this also checks that the listing comes in line order.
        EXPECT_EQ(row["bcdaCodigo"], linha);
        EXPECT_EQ(row["descricao"], "Linha " + std::to_string(linha));
        EXPECT_EQ(row["linhaPai"], linha > 4 ? 5 : 1);
        EXPECT_EQ(row["grupo"], linha > 4 ? 3 : 1);
        EXPECT_EQ(row["detalhado"], linha % 2 == 0 ? "S" : "N");
        EXPECT_EQ(row["linhaFilha"], linha > 5 ? "S" : "N");
        EXPECT_EQ(row["daValor"], 0);
        EXPECT_EQ(row["daPercentual"], 0);
        // Without an entry the amounts are answered as 0, but the fields that identify an entry
        // are null; that is how a client tells an unsaved line from one saved at 0.
        for (const char* absent : {"id", "entCodigo", "exeAno", "usuario"})
            EXPECT_TRUE(row[absent].is_null()) << absent << " " << row.dump();
    }
    // Another exercise has only its own lines.
    const TAnswer other = Answer(Session->Client().Get(kRoot, {{"exercicio", "2023"}}));
    ASSERT_EQ(other.Status, 200) << other.Body.dump();
    ASSERT_EQ(Rows(other).size(), 1u) << other.Body.dump();
    EXPECT_EQ(Rows(other).begin()->first, 11);
}

TEST_F(ConRppsDespesasAdmTest, TheEntitysEntriesAreListedOnTheirLines) {
    // User 4 differs from the session's user 1, so the listing must show who stored the entry and
    // not who asks for it.
    Sql("INSERT INTO CON_RPPS_DESPESAS_ADM (BCDA_CODIGO, ENT_CODIGO, EXE_ANO, DA_VALOR,"
        " DA_PERCENTUAL, USUARIO) VALUES (3, 1, 2024, 100.5, 12.5, 4)");
    Sql("INSERT INTO CON_RPPS_DESPESAS_ADM (BCDA_CODIGO, ENT_CODIGO, EXE_ANO, DA_VALOR)"
        " VALUES (4, 2, 2024, 99)");  // another entity's
    const TAnswer answer = List();
    ASSERT_EQ(answer.Status, 200) << answer.Body.dump();
    auto rows = Rows(answer);
    ASSERT_EQ(rows.size(), 8u);
    EXPECT_DOUBLE_EQ(rows[3]["daValor"].get<double>(), 100.5);
    EXPECT_DOUBLE_EQ(rows[3]["daPercentual"].get<double>(), 12.5);
    EXPECT_EQ(rows[3]["entCodigo"], 1);
    EXPECT_EQ(rows[3]["exeAno"], 2024);
    EXPECT_EQ(rows[3]["usuario"], 4);
    EXPECT_GT(rows[3]["id"].get<int>(), 0);
    EXPECT_EQ(rows[4]["daValor"], 0);
    EXPECT_TRUE(rows[4]["id"].is_null());
    // The query's JSON names filter the rows.
    const TAnswer filtered = List("?bcdaCodigo=3-4");
    ASSERT_EQ(filtered.Status, 200) << filtered.Body.dump();
    EXPECT_EQ(Rows(filtered).size(), 2u);
}

TEST_F(ConRppsDespesasAdmTest, LineThreeMustEqualLineEight) {
    const struct {
        const char* Name;
        std::vector<TJson> Entries;
        bool Passes;
    } cases[] = {
        {"equal", {Entry(3, 1234.56), Entry(8, 1234.56)}, true},
        {"a cent more on line 8", {Entry(3, 1234.56), Entry(8, 1234.57)}, false},
        {"neither line: both 0", {Entry(1, 10), Entry(2, 20)}, true},
        {"line 3 alone", {Entry(3, 10.00)}, false},
        {"line 8 alone at 0", {Entry(8, 0)}, true},
        {"equal in cents", {Entry(3, 10.004), Entry(8, 10)}, true},
        {"the last entry of a line counts", {Entry(3, 5), Entry(8, 10), Entry(3, 10)}, true},
        {"an earlier entry does not", {Entry(3, 10), Entry(8, 10), Entry(3, 5)}, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        // Every case starts from an empty table, so the count of 0 after a refusal proves that no
        // entry of the refused batch was written.
        Sql("DELETE FROM CON_RPPS_DESPESAS_ADM");
        const TAnswer answer = Save(c.Entries);
        if (c.Passes) {
            EXPECT_EQ(answer.Status, 200) << answer.Body.dump();
            continue;
        }
        EXPECT_EQ(answer.Status, 400) << answer.Body.dump();
        // The braces build an array holding one object: the cross-check is answered once for the
        // batch, under the amount's path.
        EXPECT_EQ(answer.Body["data"],
                  TJson::array({{{"path", "daValor"}, {"message", kCrossCheck}}}));
        EXPECT_EQ(Value("SELECT COUNT(*) FROM CON_RPPS_DESPESAS_ADM"), "0");
    }
    // A line saved twice in one batch keeps the later amount.
    Sql("DELETE FROM CON_RPPS_DESPESAS_ADM");
    ASSERT_EQ(Save({Entry(3, 5), Entry(8, 10), Entry(3, 10)}).Status, 200);
    EXPECT_EQ(Value("SELECT DA_VALOR FROM CON_RPPS_DESPESAS_ADM WHERE BCDA_CODIGO = 3"), "10");
    EXPECT_EQ(Value("SELECT COUNT(*) FROM CON_RPPS_DESPESAS_ADM"), "2");
}

TEST_F(ConRppsDespesasAdmTest, EveryCheckOfEveryEntryIsAnsweredAtOnce) {
    TJson blank = Entry(0, 0);
    const TAnswer code = Save({blank});
    EXPECT_EQ(code.Status, 400) << code.Body.dump();
    EXPECT_EQ(code.Body["data"], TJson::parse(R"([{"path":"bcdaCodigo",
        "message":"O campo código está em branco."}])"));

    const TAnswer all = Save({TJson{{"daValor", 3}}, Entry(3, 4)});
    EXPECT_EQ(all.Status, 400) << all.Body.dump();
    // The raw string is closed and opened again around kCrossCheck to splice the constant into the
    // JSON text.
    EXPECT_EQ(all.Body["data"], TJson::parse(R"([
        {"path":"entCodigo","message":"O campo Entidade está em branco."},
        {"path":"exeAno","message":"O campo Exercício está em branco."},
        {"path":"bcdaCodigo","message":"O campo código está em branco."},
        {"path":"daValor","message":")" + std::string(kCrossCheck) +
                                             R"("}])"));

    const TJson noItems = TJson::parse(R"([{"path":"undefined",
        "message":"É necessário os itens da despesa administrativa."}])");
    // An empty list and a missing one get the same answer, whose path is the literal text
    // "undefined".
    for (const char* body : {R"({"conRppsDespesasAdmLote":[]})", R"({})"}) {
        SCOPED_TRACE(body);
        const TAnswer empty = Answer(Session->Client().Post(kRoot, body, "application/json"));
        EXPECT_EQ(empty.Status, 400);
        EXPECT_EQ(empty.Body["data"], noItems) << empty.Body.dump();
    }
    // The body is valid JSON but a string instead of an object, so the answer is the general
    // failure text and not a list of checks.
    const TAnswer noObject = Answer(Session->Client().Put(kRoot, "\"x\"", "application/json"));
    EXPECT_EQ(noObject.Status, 400);
    EXPECT_EQ(noObject.Body["data"], kSaveFailure) << noObject.Body.dump();
    EXPECT_EQ(Value("SELECT COUNT(*) FROM CON_RPPS_DESPESAS_ADM"), "0");
}

TEST_F(ConRppsDespesasAdmTest, EntriesAreTheRequestsEntitysAndAreUpdatedInPlace) {
    // The queue is compared with its own earlier count at the end of the test, so rows already in
    // it don't matter.
    const std::string queued = "SELECT COUNT(*) FROM CON_NCLISTA_GERACAO";
    const std::string before = Value(queued);
    TJson other = Entry(1, 250.75, 33.3333);
    // The body names entity 2 while the request works under entity 1; the answer and the stored
    // row must both show 1.
    other["entCodigo"] = 2;
    const TAnswer saved = Save({other});
    ASSERT_EQ(saved.Status, 200) << saved.Body.dump();
    const TJson& entry = saved.Body["data"]["conRppsDespesasAdmLote"][0];
    EXPECT_EQ(entry["entCodigo"], 1);
    EXPECT_EQ(entry["bcdaCodigo"], 1);
    EXPECT_EQ(entry["usuario"], 1);
    // The id given in the answer is kept to follow the same row through the later saves.
    const int id = entry["id"];
    ASSERT_GT(id, 0);
    // The answer came after the commit: another connection reads the row.
    const std::string row = " FROM CON_RPPS_DESPESAS_ADM WHERE ID = " + std::to_string(id);
    EXPECT_EQ(Value("SELECT ENT_CODIGO || '/' || EXE_ANO || '/' || USUARIO" + row), "1/2024/1");
    EXPECT_EQ(Value("SELECT DA_VALOR" + row), "250,75");
    EXPECT_EQ(Value("SELECT DA_PERCENTUAL" + row), "33,3333");
    // The entry sent has no modification date, so the save must have set it; the comparison uses
    // the database's own current date.
    EXPECT_EQ(Value("SELECT COUNT(*)" + row + " AND DATAMOD = CURRENT_DATE"), "1");
    EXPECT_EQ(Value("SELECT COUNT(*) FROM CON_RPPS_DESPESAS_ADM WHERE ENT_CODIGO = 2"), "0");

    // Saved again, by PUT with its id or by POST without, the line keeps its row.
    TJson changed = Entry(1, 300);
    changed["id"] = id;
    // This save finds the row by the id in the body. The next one sends no id and must reach the
    // same row by its line, or the table would end up with two rows.
    ASSERT_EQ(Save({changed}, true).Status, 200);
    const TAnswer again = Save({Entry(1, 310)});
    ASSERT_EQ(again.Status, 200) << again.Body.dump();
    EXPECT_EQ(again.Body["data"]["conRppsDespesasAdmLote"][0]["id"], id);
    EXPECT_EQ(Value("SELECT COUNT(*) FROM CON_RPPS_DESPESAS_ADM"), "1");
    EXPECT_EQ(Value("SELECT DA_VALOR" + row), "310");

    // Nothing is queued for the books, and the answer carries no book-generation request.
    EXPECT_EQ(Value(queued), before);
    EXPECT_FALSE(again.Body.contains("processoContabilizacao")) << again.Body.dump();
    EXPECT_FALSE(again.Body["data"].contains("processoContabilizacao")) << again.Body.dump();
}

// The entries are filed under the request's exercise whatever "exeAno" the body names, and a
// closed exercise takes none, neither from its own requests nor from another year's body.
TEST_F(ConRppsDespesasAdmTest, EntriesAreTheRequestsExerciseAndAClosedOneTakesNone) {
    // The request's exercise and the body's year are separate arguments so that they can disagree.
    // The Save helper can't do this, as it sends no exercise header.
    const auto save = [](const std::string& AExercicio, int ABodyYear, int ALinha, double AValor) {
        TJson entry = Entry(ALinha, AValor);
        entry["exeAno"] = ABodyYear;
        const std::string body =
            TJson{{"conRppsDespesasAdmLote", TJson::array({entry})}}.dump();
        return Answer(Session->Client().Post(kRoot, {{"exercicio", AExercicio}}, body,
                                             "application/json"));
    };
    // The exercise is closed with 1 and reopened with 0 through its own endpoint. A failed ASSERT
    // inside the lambda returns from the lambda only, and the test goes on.
    const auto setState = [](int AState) {
        const TAnswer answer = Answer(Session->Client().Put(
            "/api/v1/torvane/contabil/exercicio/",
            TJson{{"exeAno", 2023}, {"exeFechado", AState}}.dump(), "application/json"));
        ASSERT_EQ(answer.Status, 200) << answer.Body.dump();
    };
    const std::string closed =
        "O exercício 2023 está fechado: reabra o exercício para lançar ou alterar documentos.";
    const std::string stored = "SELECT COUNT(*) FROM CON_RPPS_DESPESAS_ADM WHERE EXE_ANO = ";

    setState(1);
    const TAnswer refused = save("2023", 2023, 11, 40);
    EXPECT_EQ(refused.Status, 400) << refused.Body.dump();
    EXPECT_EQ(refused.Body["status"], false);
    EXPECT_EQ(refused.Body["data"], kSaveFailure);
    EXPECT_EQ(refused.Body["error"], closed) << refused.Body.dump();
    // A 2024 request naming 2023 in its body writes 2024's entry, never the closed year's.
    const TAnswer open = save("2024", 2023, 1, 50);
    ASSERT_EQ(open.Status, 200) << open.Body.dump();
    // The answer shows the exercise the entry was filed under, 2024, and not the 2023 that was
    // sent.
    EXPECT_EQ(open.Body["data"]["conRppsDespesasAdmLote"][0]["exeAno"], 2024);
    EXPECT_EQ(Value(stored + "2023"), "0");
    EXPECT_EQ(Value(stored + "2024 AND BCDA_CODIGO = 1 AND DA_VALOR = 50"), "1");

    // Reopened, 2023 takes its own entries, under 2023 whatever the body names.
    setState(0);
    const TAnswer reopened = save("2023", 2024, 11, 40);
    ASSERT_EQ(reopened.Status, 200) << reopened.Body.dump();
    EXPECT_EQ(Value(stored + "2023 AND BCDA_CODIGO = 11 AND DA_VALOR = 40"), "1");
    // The single 2024 row is the one saved earlier. A second would mean that the body's year had
    // decided where the last entry went.
    EXPECT_EQ(Value(stored + "2024"), "1");
    const TAnswer listed = Answer(Session->Client().Get(kRoot, {{"exercicio", "2023"}}));
    ASSERT_EQ(listed.Status, 200) << listed.Body.dump();
    EXPECT_EQ(Rows(listed)[11]["daValor"], 40);
}

// A commit that fails is answered as a failure: a database trigger ON TRANSACTION COMMIT in
// this suite's own server refuses a transaction that holds a marked amount (attachments load
// it when they connect, so it is made before any request's attachment).
class ConRppsDespesasAdmCommitTest : public ConRppsDespesasAdmTest {
protected:
    // Static setup functions aren't virtual, so the parent's is called by name to get the session
    // and the annex lines before the trigger is added.
    static void SetUpTestSuite() {
        ConRppsDespesasAdmTest::SetUpTestSuite();
        if (HasFatalFailure())
            return;
        auto db = Session->Database();
        // The exception has to exist before the trigger that raises it is created.
        db->ExecuteSql("CREATE EXCEPTION E_TESTE_COMMIT_DESPADM 'Confirmação recusada pelo teste'");
        // The marked amount is 4321.09. Inserting it succeeds, and the refusal comes only when the
        // transaction commits. Transactions that don't see such a row commit normally, which the
        // other saves and the clearing in SetUp depend on.
        db->ExecuteSql(
            "CREATE TRIGGER TESTE_RECUSA_COMMIT_DESPADM ACTIVE ON TRANSACTION COMMIT AS BEGIN"
            " IF (EXISTS (SELECT 1 FROM CON_RPPS_DESPESAS_ADM WHERE DA_VALOR = 4321.09)) THEN"
            " EXCEPTION E_TESTE_COMMIT_DESPADM; END");
    }
};

TEST_F(ConRppsDespesasAdmCommitTest, AFailedCommitIsAnsweredAsAFailure) {
    // The second entry is an ordinary one; the count of 0 below shows that it is rolled back
    // together with the marked one.
    const TAnswer answer = Save({Entry(1, 4321.09), Entry(2, 5)});
    EXPECT_EQ(answer.Status, 400) << answer.Body.dump();
    EXPECT_EQ(answer.Body["status"], false);
    EXPECT_EQ(answer.Body["data"], kSaveFailure);
    // The client gets the service's own text for a failed commit, not the message of the database
    // exception.
    EXPECT_EQ(answer.Body["error"], "Falha ao confirmar a gravação.");
    EXPECT_EQ(Value("SELECT COUNT(*) FROM CON_RPPS_DESPESAS_ADM"), "0");
    // A save straight after the failed commit must work, which shows that the refused transaction
    // left nothing behind that blocks the next one.
    const TAnswer next = Save({Entry(1, 5)});
    EXPECT_EQ(next.Status, 200) << next.Body.dump();
    EXPECT_EQ(Value("SELECT COUNT(*) FROM CON_RPPS_DESPESAS_ADM"), "1");
}

}  // namespace rpps_despesas_adm_tests
