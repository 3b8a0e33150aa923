// The revenue forecast entries ("lancreceitaprev/"): numbered and stored within the request's
// entity and exercise, on a revenue account of theirs; the rules of a save; the realisation and
// the list of entries open or realised up to a date; deletes.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "Session.hpp"

namespace con_prev_receita_tests {

using TJson = nlohmann::ordered_json;

// Ends with a slash, so ids and sub-paths are appended without one, and a query string can follow
// it directly.
const std::string kRoot = "/api/v1/torvane/contabil/lancreceitaprev/";

// Runs the tests against one shared session: the revenue accounts are inserted once for the whole
// suite, while the entries are wiped before each test. A test may therefore count on accounts 501
// to 503, but must create every entry it needs.
class ConPrevReceitaTest : public testing_support::TSessionSuite {
protected:
    static void SetUpTestSuite() {
        TSessionSuite::SetUpTestSuite();
        // A fatal failure in the base setup returns only from that function, so it has to be
        // checked here before the session is used.
        if (::testing::Test::HasFatalFailure())
            return;
        auto db = Session->Database();
        // The placeholders are id, reduced code, entity, exercise, deduction and description. The
        // classification parts are fixed at 1 and then 1 to 9, so a wrong order or a dropped part
        // shows up in the formatted code.
        const char* revenue =
            "INSERT INTO TBO_RECEITA (ID, REO_CODREDUZIDO, ENT_CODIGO, EXE_ANO, REO_CATECONOMICA,"
            " REO_DEDUCAO, REO_FONTE, REO_SUBFONTE, REO_RUBRICA, REO_ALINEA, REO_SUBALINEA,"
            " REO_SUBALINEA1, REO_SUBALINEA2, REO_DET5, REO_DET6, REO_DESCRICAO)"
            " VALUES (?, ?, ?, ?, '1', ?, '1', '2', '3', '4', '5', '6', '7', '8', '9', ?)";
        // 501 fits the session's own entity 1 and exercise 2024. 502 differs by exercise and
        // carries a deduction, and 503 repeats reduced code 11 under entity 2, so the code alone
        // cannot tell it from 501.
        db->ExecuteSql(revenue, {501, 11, 1, 2024, "", "IPTU"});
        db->ExecuteSql(revenue, {502, 12, 1, 2018, "95", "ISS de 2018"});
        db->ExecuteSql(revenue, {503, 11, 2, 2024, "", "IPTU do fundo"});
    }
    // Emptying the table makes numbering start at 1 again in each test, which the expected numbers
    // rely on.
    void SetUp() override { Session->Database()->ExecuteSql("DELETE FROM CON_PREV_RECEITA"); }

    // A body that passes the rules by default. It has no preNlanc, so posting it asks for a new
    // number; reoCodigo stays 11 even when another account id is passed.
    static TJson Entry(const std::string& AData = "10/01/2024", int AIdReceita = 501) {
        return {{"preData", AData}, {"reoCodigo", 11}, {"idReceita", AIdReceita},
                {"preValor", 1200.5}, {"usuario", 1}};
    }
    // The headers choose the entity and exercise a request works in. Setting them replaces the
    // client's whole default set, so all four are given.
    static httplib::Client ClientOf(int AEntity, int AYear) {
        httplib::Client client = Session->Client();
        client.set_default_headers({{"entidade", std::to_string(AEntity)},
                                    {"idusuario", "1"},
                                    {"exercicio", std::to_string(AYear)},
                                    {"competencia", "1"}});
        return client;
    }
    static TAnswer Post(const TJson& ABody, const std::string& APath = "") {
        return Answer(Session->Client().Post(kRoot + APath, ABody.dump(), "application/json"));
    }
    // Flattens the error list to "path: message" strings in the order received. When data is not
    // an array the result is empty, so an unexpected success shows up as a mismatch.
    static std::vector<std::string> Messages(const TAnswer& AAnswer) {
        std::vector<std::string> messages;
        if (AAnswer.Body["data"].is_array())
            for (const TJson& entry : AAnswer.Body["data"])
                messages.push_back(entry.value("path", "") + ": " + entry.value("message", ""));
        return messages;
    }
    // The query must name its result V. SQL null comes back as the text "null", which keeps it
    // distinct from an empty string.
    static std::string Text(const std::string& ASql) {
        const TFieldValue value = Session->Database()->GetValueFromSql(ASql)["V"];
        return value.IsNull() ? "null" : value.AsString();
    }
    // "<number>" of every entry the list gives.
    static std::vector<int> Listed(const std::string& APath) {
        // EXPECT is used because ASSERT can't be used in a function that returns a value.
        const TAnswer list = Answer(Session->Client().Get(kRoot + APath));
        EXPECT_EQ(list.Status, 200) << list.Body.dump();
        std::vector<int> numbers;
        if (list.Body["data"].contains("conPrevReceitas"))
            for (const TJson& row : list.Body["data"]["conPrevReceitas"])
                numbers.push_back(row.value("preNlanc", 0));
        return numbers;
    }
};

// Entries are numbered 1, 2 within the request's entity and exercise whatever the body says,
// take month and day from their date, and list with their revenue's code; a given number
// rewrites that entry; an account of 2018 ends its code with ".".
TEST_F(ConPrevReceitaTest, SavesNumberAndListWithinTheRequest) {
    TJson first = Entry();
    first["entCodigo"] = 2;
    first["exeAno"] = 2023;
    const TAnswer one = Post(first);
    ASSERT_EQ(one.Status, 200) << one.Body.dump();
    EXPECT_EQ(one.Body["data"]["preNlanc"], 1);
    EXPECT_EQ(one.Body["data"]["entCodigo"], 1);
    EXPECT_EQ(one.Body["data"]["exeAno"], 2024);
    EXPECT_EQ(one.Body["data"]["preMes"], 1);
    EXPECT_EQ(one.Body["data"]["preDia"], 10);
    // Kept to prove later that the rewrite updates this same row instead of adding another.
    const int id = one.Body["data"].value("id", 0);
    EXPECT_GT(id, 0);
    const TAnswer two = Post(Entry("20/01/2024"));
    EXPECT_EQ(two.Body["data"]["preNlanc"], 2);

    // The PUT carries no id; preNlanc 1 in the body is what picks the entry.
    TJson rewrite = Entry("25/01/2024");
    rewrite["preNlanc"] = 1;
    rewrite["preValor"] = 99;
    const TAnswer rewritten = Answer(
        Session->Client().Put(kRoot, rewrite.dump(), "application/json"));
    ASSERT_EQ(rewritten.Status, 200) << rewritten.Body.dump();
    EXPECT_EQ(rewritten.Body["data"]["id"], id);
    // The inner query fixes the row order before LIST joins the rows. Values are compared in
    // hundredths to avoid decimal formatting: 99 becomes 9900 and 1200.5 becomes 120050.
    EXPECT_EQ(Text("SELECT LIST(ENT_CODIGO || ':' || EXE_ANO || ':' || PRE_NLANC || ':' ||"
                   " PRE_DIA || ':' || CAST(PRE_VALOR * 100 AS INTEGER), ',') V FROM (SELECT * FROM"
                   " CON_PREV_RECEITA ORDER BY PRE_NLANC)"),
              "1:2024:1:25:9900,1:2024:2:20:120050");

    const TAnswer list = Answer(Session->Client().Get(kRoot + "?orderBy=preNlanc"));
    ASSERT_EQ(list.Status, 200) << list.Body.dump();
    const TJson& rows = list.Body["data"]["conPrevReceitas"];
    ASSERT_EQ(rows.size(), 2u) << list.Body.dump();
    // The empty deduction of 501 adds no part: category 1 is followed directly by 1 to 9.
    EXPECT_EQ(rows[0]["rubrica"], "1.1.2.3.4.5.6.7.8.9");
    EXPECT_EQ(rows[0]["reoDescricao"], "IPTU");
    EXPECT_EQ(rows[0]["preData"], "25/01/2024");

    auto old = ClientOf(1, 2018);
    TJson of2018 = Entry("10/01/2018", 502);
    const TAnswer saved2018 = Answer(old.Post(kRoot, of2018.dump(), "application/json"));
    ASSERT_EQ(saved2018.Status, 200) << saved2018.Body.dump();
    // Exercise 2024 already holds numbers 1 and 2, so getting 1 here shows that each exercise
    // counts separately.
    EXPECT_EQ(saved2018.Body["data"]["preNlanc"], 1);
    const TAnswer list2018 = Answer(old.Get(kRoot));
    // Deduction 95 comes right after the category, and the last two parts, 8 and 9, are left out.
    EXPECT_EQ(list2018.Body["data"]["conPrevReceitas"][0]["rubrica"], "1.95.1.2.3.4.5.6.7.");
}

// Every rule at once; a revenue account of another entity or exercise, or none, is refused.
TEST_F(ConPrevReceitaTest, ValidationRules) {
    // The month's name goes between the two halves. With no date it is empty, and the message
    // still appears.
    const std::string month = "preData: Você está tentando lançar um Registro com a data no mês de ";
    const std::string monthEnd =
        ". Não é permitido o lançamento de um Registro fora do mês selecionado no momento";
    const std::string year =
        "preData: Você está tentando lançar um Registro com a data fora do exercício "
        "selecionado. Não é permitido o lançamento de um Registro fora do exercício "
        "selecionado no momento";
    const std::string account = "idReceita: O campo código da receita está em branco.";
    // Accounts 503, 502 and 999 fail by entity, by exercise and by not existing, all with the same
    // message as a missing id. The March date lies within 2024, so only the month rule fires. An
    // unreadable date gives a single message under the path "undefined".
    const struct {
        TJson Body;
        std::vector<std::string> Messages;
    } cases[] = {
        {TJson::object(),
         {"preData: O campo data está em branco.", month + monthEnd, year,
          "reoCodigo: O campo código da receita está em branco.", account,
          "preValor: O campo valor está em branco."}},
        {Entry("10/01/2024", 503), {account}},
        {Entry("10/01/2024", 502), {account}},
        {Entry("10/01/2024", 999), {account}},
        {Entry("10/03/2024"), {month + "Março" + monthEnd}},
        {Entry("10/01/2024x"), {"undefined: Data inválida '10/01/2024x'"}},
    };
    for (const auto& c : cases) {
        const TAnswer answer = Post(c.Body);
        EXPECT_EQ(answer.Status, 400) << c.Body.dump();
        // Comparing whole lists also catches extra messages and a changed order.
        EXPECT_EQ(Messages(answer), c.Messages) << c.Body.dump();
    }
    EXPECT_EQ(Text("SELECT COUNT(*) V FROM CON_PREV_RECEITA"), "0");
}

// A realisation dates the entry (an empty or "undefined" date reopens it); the realised list
// holds the open entries and those realised up to its date; realisations and deletes reach
// only entries of the request's entity and exercise.
TEST_F(ConPrevReceitaTest, RealisationAndDelete) {
    const int a = Post(Entry("10/01/2024")).Body["data"].value("id", 0);
    const int b = Post(Entry("12/01/2024")).Body["data"].value("id", 0);
    ASSERT_GT(a, 0);
    ASSERT_GT(b, 0);
    auto db = Session->Database();
    // Inserted directly, because a post would store it under the request's entity. It shares
    // number 1 with the first entry, so if it leaked into a list an extra 1 would appear.
    db->ExecuteSql(
        "INSERT INTO CON_PREV_RECEITA (ID, PRE_NLANC, EXE_ANO, ENT_CODIGO, PRE_DATA, ID_RECEITA,"
        " PRE_VALOR) VALUES (900, 1, 2024, 2, '2024-01-10', 503, 10)");

    const TAnswer realised = Post(TJson::object(), "realizada/" + std::to_string(a) +
                                                       "?preDataRealizada=20/01/2024");
    EXPECT_EQ(realised.Status, 200) << realised.Body.dump();
    EXPECT_EQ(realised.Body["status"], true);
    EXPECT_EQ(realised.Body["data"], "Lançamento alterado.");
    // The first entry is realised on the 20th, so it is absent on the 19th and present on the
    // 20th: the limit is inclusive. The second is still open and appears both times.
    EXPECT_EQ(Listed("realizada?data=19/01/2024"), std::vector<int>{2});
    EXPECT_EQ(Listed("realizada?data=20/01/2024"), (std::vector<int>{1, 2}));
    for (const char* reopen : {"?preDataRealizada=undefined", ""}) {
        // Realised again on each pass; otherwise the second pass would find the null left by the
        // first and prove nothing.
        Post(TJson::object(), "realizada/" + std::to_string(a) + "?preDataRealizada=20/01/2024");
        EXPECT_EQ(Post(TJson::object(), "realizada/" + std::to_string(a) + reopen).Status, 200);
        EXPECT_EQ(Text("SELECT PRE_DATA_REALIZADA V FROM CON_PREV_RECEITA WHERE ID = " +
                       std::to_string(a)),
                  "null")
            << reopen;
    }
    // An entry of another entity and one that does not exist get the same answer: status 200 with
    // a false status in the body.
    for (const std::string path : {"realizada/900?preDataRealizada=20/01/2024",
                                   "realizada/77777?preDataRealizada=20/01/2024"}) {
        const TAnswer missing = Post(TJson::object(), path);
        EXPECT_EQ(missing.Status, 200) << path;
        EXPECT_EQ(missing.Body["status"], false) << path;
        EXPECT_EQ(missing.Body["error"], "lançamento não encontrado.") << path;
    }
    // An impossible date is answered with 400, unlike an entry that is not found.
    const TAnswer badDate =
        Post(TJson::object(), "realizada/" + std::to_string(a) + "?preDataRealizada=32/01/2024");
    EXPECT_EQ(badDate.Status, 400);
    EXPECT_EQ(badDate.Body["data"], "Falha ao realizar a conciliação.");
    const TAnswer noDate = Answer(Session->Client().Get(kRoot + "realizada"));
    EXPECT_EQ(noDate.Status, 400);
    EXPECT_EQ(noDate.Body["data"], "Falha ao requisitar a previsão de Lançamento de Receita ");
    EXPECT_EQ(noDate.Body["error"], "O Query Params data é obrigatório");

    auto client = Session->Client();
    const TAnswer foreign = Answer(client.Delete(kRoot + "900"));
    EXPECT_EQ(foreign.Body["status"], false);
    EXPECT_EQ(foreign.Body["error"], "Previsão de lançamento de Receita não encontrado.");
    const TAnswer deleted = Answer(client.Delete(kRoot + std::to_string(b)));
    EXPECT_EQ(deleted.Body["status"], true);
    EXPECT_EQ(deleted.Body["data"], "Previsão de lançamento de Receita excluído.");
    EXPECT_EQ(Answer(client.Delete(kRoot + "x")).Body["data"],
              "Falha ao excluir a Previsão de lançamento de Receita.");
    // Only the second entry is gone; the foreign one survived its delete. The expected order needs
    // the generated id to be below 900.
    EXPECT_EQ(Text("SELECT LIST(ID, ',') V FROM (SELECT ID FROM CON_PREV_RECEITA ORDER BY ID)"),
              std::to_string(a) + ",900");
}

}  // namespace con_prev_receita_tests
