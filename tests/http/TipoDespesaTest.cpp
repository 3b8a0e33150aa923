/*
 * Drives the expense type routes over HTTP and compares each answer with what the database holds
 * afterwards. Requests go through the Session that the suite base provides: Send and Get turn the
 * HTTP results into TAnswer, Codes pulls the listed codes out of an answer, and Count looks at the
 * tables directly. The first test counts on an empty expense type table, because it expects codes
 * 1 and 2 to be handed out; the validation and concurrency tests compare with a row count taken
 * beforehand instead. The last two tests run the same checks over tables of cases covering three
 * registers.
 */
#include <gtest/gtest.h>
#include <httplib.h>

#include <chrono>
#include <nlohmann/json.hpp>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "Session.hpp"

// The expense types ("api/v1/torvane/contabil/tipodespesa/"), and the new codes of the three
// registers numbered over their whole table (expense types, standard descriptions, recipients
// of federal resources) under concurrent saves.
namespace tipo_despesa_tests {

using TJson = nlohmann::ordered_json;

const std::string kTipo = "/api/v1/torvane/contabil/tipodespesa/";
const char* const kBlank = "O campo Descrição está em branco. Favor preenchê-lo.";

class TipoDespesaTest : public testing_support::TSessionSuite {
protected:
    // Any method other than "POST" is sent as PUT. The client is a local of the call, so threads
    // that run Send at the same time do not share it.
    static TAnswer Send(const std::string& AMethod, const std::string& ARoute, const TJson& ABody) {
        auto client = Session->Client();
        const std::string body = ABody.dump();
        return Answer(AMethod == "POST" ? client.Post(ARoute, body, "application/json")
                                        : client.Put(ARoute, body, "application/json"));
    }
    static TAnswer Get(const std::string& ARoute, const httplib::Headers& AHeaders = {}) {
        return Answer(Session->Client().Get(ARoute, AHeaders));
    }
    // AWhere is pasted directly after FROM, so it is a table name with an optional WHERE clause:
    // "CON_TIPO_DESPESA" counts the whole table. The alias N is the name the value is read back
    // by.
    static int64_t Count(const std::string& AWhere) {
        return Session->Database()
            ->GetValueFromSql("SELECT COUNT(*) N FROM " + AWhere)["N"]
            .AsInteger();
    }
    // Keeps the order of the answer, so comparing with a vector checks sorting as well as content.
    // An answer whose "data" lacks the list, such as the {} of a filter without matches, gives an
    // empty vector; the contains test has to come first because indexing a const JSON object with
    // a missing key is not allowed.
    static std::vector<int> Codes(const TAnswer& AAnswer) {
        std::vector<int> codes;
        if (AAnswer.Body["data"].contains("conTipoDespesas"))
            for (const TJson& row : AAnswer.Body["data"]["conTipoDespesas"])
                codes.push_back(row["tdesCodigo"]);
        return codes;
    }
};

TEST_F(TipoDespesaTest, InsertUpdateListAndDelete) {
    // The first type of an empty table takes 1, the next 2; a code given is used as it is
    // (inserted when missing, by POST or PUT alike). The text is kept as sent.
    const TAnswer first =
        Send("POST", kTipo, {{"tdesCodigo", 0}, {"tdesDescricao", "Material d'água"}});
    // Fatal on purpose: the next line reads a member of "data", which a failed save need not have.
    ASSERT_EQ(first.Status, 200) << first.Body.dump();
    EXPECT_EQ(first.Body["data"]["tdesCodigo"], 1);
    EXPECT_EQ(Send("PUT", kTipo, {{"tdesDescricao", "Serviços"}}).Body["data"]["tdesCodigo"], 2);
    EXPECT_EQ(Send("POST", kTipo, {{"tdesCodigo", 12}, {"tdesDescricao", "Obras"}}).Status, 200);
    // Code 2 already exists, so this save rewrites its text instead of adding a row.
    EXPECT_EQ(
        Send("PUT", kTipo, {{"tdesCodigo", 2}, {"tdesDescricao", "Serviços de terceiros"}}).Status,
        200);
    // The apostrophe sent in the JSON is doubled here only for the SQL literal; the stored text
    // has a single one. The save also has to stamp the user and the current date on the row.
    EXPECT_EQ(Count("CON_TIPO_DESPESA WHERE TDES_CODIGO = 1 AND TDES_DESCRICAO = 'Material d''água'"
                    " AND USUARIO = 1 AND DATAMOD = CURRENT_DATE"),
              1);
    EXPECT_EQ(
        Count(
            "CON_TIPO_DESPESA WHERE TDES_CODIGO = 2 AND TDES_DESCRICAO = 'Serviços de terceiros'"),
        1);
    // Four saves leave three rows, 1, 2 and 12, because the fourth one updated code 2.
    EXPECT_EQ(Count("CON_TIPO_DESPESA"), 3);

    // Filter and order by the model's names; no match is "data": {}.
    EXPECT_EQ(Codes(Get(kTipo + "?tdesDescricao=CONTAINING('servi')")), (std::vector<int>{2}));
    // The %20 is the space between the field name and the direction. Descending order gives 12, 2,
    // 1, which differs from the order of insertion and so shows that the sort took place.
    EXPECT_EQ(Codes(Get(kTipo + "?orderBy=tdesCodigo%20desc")), (std::vector<int>{12, 2, 1}));
    const TAnswer none = Get(kTipo + "?tdesCodigo=999");
    EXPECT_EQ(none.Status, 200);
    EXPECT_EQ(none.Body["data"], TJson::object());

    // Paged: one type per page; "/detalhe" (how the commitment details read a type) reads
    // every match whatever the headers ask, without totals.
    const httplib::Headers onePerPage = {{"KV-Paginate", "true"}, {"offset", "1"}, {"page", "2"}};
    // With one row per page and the order 1, 2, 12, page 2 holds only code 2. The total still
    // counts all three matches and comes as a string, hence "3" and not 3.
    const TAnswer page = Get(kTipo + "?orderBy=tdesCodigo", onePerPage);
    ASSERT_EQ(page.Status, 200) << page.Body.dump();
    EXPECT_EQ(Codes(page), (std::vector<int>{2}));
    EXPECT_EQ(page.Body["data"]["paginacao"]["totalReg"], "3") << page.Body.dump();
    // Sends the same paging headers as the request above, yet all three codes must come back.
    const TAnswer detail = Get(kTipo + "detalhe?orderBy=tdesCodigo", onePerPage);
    ASSERT_EQ(detail.Status, 200) << detail.Body.dump();
    EXPECT_EQ(Codes(detail), (std::vector<int>{1, 2, 12}));
    EXPECT_EQ(detail.Body["data"]["paginacao"]["totalReg"], "0")
        << detail.Body.dump();  // not counted
    EXPECT_EQ(Codes(Get(kTipo + "detalhe?tdesCodigo=12", onePerPage)), (std::vector<int>{12}));
    EXPECT_EQ(Get(kTipo + "detalhe?tdesCodigo=999").Body["data"], TJson::object());

    // Member names the part of the answer that carries Text: "data" or "error", depending on the
    // outcome.
    struct TCase {
        std::string Id;
        int Status;
        bool Ok;
        const char* Member;
        const char* Text;
    };
    // The order matters: the first entry removes code 12, so the second meets a code that is gone.
    // That case still answers 200 but with a false "status" and its text under "error", while a
    // code that is not a number answers 400.
    const TCase deletes[] = {
        {"12", 200, true, "data", "Gênero de despesa excluído."},
        {"12", 200, false, "error", "Gênero de despesa não encontrado."},
        {"abc", 400, false, "data", "Falha ao excluir o Gênero de despesa."},
    };
    for (const TCase& c : deletes) {
        const TAnswer answer = Answer(Session->Client().Delete(kTipo + c.Id));
        EXPECT_EQ(answer.Status, c.Status) << c.Id << answer.Body.dump();
        EXPECT_EQ(answer.Body["status"], c.Ok) << c.Id;
        EXPECT_EQ(answer.Body[c.Member], c.Text) << answer.Body.dump();
    }
    // Only code 12 was removed; the repeated and the malformed delete left codes 1 and 2 in place.
    EXPECT_EQ(Count("CON_TIPO_DESPESA"), 2);
}

// Two kinds of refusal share the status 400: a missing, blank or null description gives a list
// with one entry naming the field, while a body that is not a JSON object gives a plain text in
// "data". Neither may store a row.
TEST_F(TipoDespesaTest, SaveRulesAndBodiesThatAreNoObject) {
    struct TCase {
        const char* What;
        std::string Body;
        const char* Path;  // the one entry's path; nullptr: the save failure text
    };
    // Bodies are raw text so that an array or a bare number can be posted as it stands. The null
    // case also names a code, 5, which must not let it past the check of the description.
    const std::vector<TCase> cases = {
        {"no description", "{}", "tdesDescricao"},
        {"blanks only", R"({"tdesDescricao": "   "})", "tdesDescricao"},
        {"null", R"({"tdesCodigo": 5, "tdesDescricao": null})", "tdesDescricao"},
        {"an array", R"([{"tdesDescricao": "x"}])", nullptr},
        {"a number", "12", nullptr},
    };
    // Taken before the loop so that the final comparison holds whatever rows the table already
    // has.
    const int64_t stored = Count("CON_TIPO_DESPESA");
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.What);
        const TAnswer answer = Answer(Session->Client().Post(kTipo, c.Body, "application/json"));
        EXPECT_EQ(answer.Status, 400);
        EXPECT_EQ(answer.Body["status"], false);
        if (c.Path == nullptr) {
            EXPECT_EQ(answer.Body["data"], "Não foi possível salvar o Gênedo de despesa")
                << answer.Body.dump();
            continue;
        }
        // The array and its size are checked fatally, since the lines after them index entry 0.
        ASSERT_TRUE(answer.Body["data"].is_array()) << answer.Body.dump();
        ASSERT_EQ(answer.Body["data"].size(), 1u) << answer.Body.dump();
        EXPECT_EQ(answer.Body["data"][0]["path"], c.Path);
        EXPECT_EQ(answer.Body["data"][0]["message"], kBlank);
    }
    EXPECT_EQ(Count("CON_TIPO_DESPESA"), stored);
}

// A type named by a commitment or by a carried-over commitment cannot be deleted, and the answer
// lists one error for each kind of reference. Codes 1, 2 and 3 are set up to have two, one and no
// references.
TEST_F(TipoDespesaTest, CommitmentsKeepTheTypeTheyName) {
    auto db = Session->Database();
    for (int code : {1, 2, 3})
        ASSERT_EQ(Send("PUT", kTipo, {{"tdesCodigo", code}, {"tdesDescricao", "Tipo"}}).Status,
                  200);
    // Code 1 gets a reference from each of the two tables, code 2 only from CON_EMPENHO_RESTOS.
    // The rows in that table belong to entities 2 and 1, and both have to block the delete.
    db->ExecuteSql(
        "INSERT INTO CON_EMPENHO (EMP_N_EMPENHO, ENT_CODIGO, EXE_ANO, TDESP_CODIGO)"
        " VALUES (10, 1, 2024, 1)");
    db->ExecuteSql(
        "INSERT INTO CON_EMPENHO_RESTOS (ID, EXE_ANO, ENT_CODIGO, EMP_N_EMPENHO,"
        " EMP_ANO, TDESP_CODIGO) VALUES (20, 2024, 2, 5, 2023, 1)");
    db->ExecuteSql(
        "INSERT INTO CON_EMPENHO_RESTOS (ID, EXE_ANO, ENT_CODIGO, EMP_N_EMPENHO,"
        " EMP_ANO, TDESP_CODIGO) VALUES (21, 2024, 1, 6, 2023, 2)");
    const char* const kEmpenho =
        "O sistema não pode permitir a exclusão do registro porque está associado a um Empenho.";
    const char* const kResto =
        "O sistema não pode permitir a exclusão do registro porque está "
        "associado a um Empenho de Resto.";
    struct TCase {
        int Code;
        // Compared by position, so the order of the texts is part of what is checked: the
        // commitment first, then the carried-over one.
        std::vector<const char*> Errors;  // empty: deleted
    };
    const TCase cases[] = {{1, {kEmpenho, kResto}}, {2, {kResto}}, {3, {}}};
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Code);
        const TAnswer answer = Answer(Session->Client().Delete(kTipo + std::to_string(c.Code)));
        if (c.Errors.empty()) {
            EXPECT_EQ(answer.Status, 200);
            EXPECT_EQ(answer.Body["data"], "Gênero de despesa excluído.") << answer.Body.dump();
            continue;
        }
        EXPECT_EQ(answer.Status, 400);
        EXPECT_EQ(answer.Body["status"], false);
        // Must hold before the loop, which indexes "data" up to the number of expected errors.
        ASSERT_EQ(answer.Body["data"].size(), c.Errors.size()) << answer.Body.dump();
        for (size_t i = 0; i < c.Errors.size(); ++i) {
            EXPECT_EQ(answer.Body["data"][i]["path"], "undefined");
            EXPECT_EQ(answer.Body["data"][i]["message"], c.Errors[i]);
        }
    }
    // The refused deletes must leave rows 1 and 2 stored, and the accepted one must really remove
    // row 3.
    EXPECT_EQ(Count("CON_TIPO_DESPESA WHERE TDES_CODIGO IN (1, 2)"), 2);
    EXPECT_EQ(Count("CON_TIPO_DESPESA WHERE TDES_CODIGO = 3"), 0);
}

// Eight saves of a new row at once: each keeps a code of its own, none overwrites another.
TEST_F(TipoDespesaTest, ConcurrentNewRowsEachKeepTheirOwnCode) {
    // Key is the member of the answer that holds the new code. It is absent from every Body, which
    // is what makes the server choose the number.
    struct TCase {
        std::string Route;
        std::string Key;
        TJson Body;
        std::string Table;
    };
    const std::vector<TCase> cases = {
        {kTipo, "tdesCodigo", {{"tdesDescricao", "Concorrente"}}, "CON_TIPO_DESPESA"},
        {"/api/v1/torvane/contabil/historico/",
         "hipCodigo",
         {{"hipDescricao", "Concorrente"}},
         "CON_HISTORICO_PADRAO"},
        {"/api/v1/torvane/contabil/recursos/federais/destinatario/",
         "codigo",
         {{"tipoEntidade", 1},
          {"pronome", 1},
          {"destinatario", "Concorrente"},
          {"destinado", "Câmara"},
          {"endereco", "Rua A"},
          {"email", "a@b.c"}},
         "TBO_RECURSOS_FEDERAIS_DEST"},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Table);
        const int64_t stored = Count(c.Table);
        std::vector<std::thread> threads;
        // Sized before any thread starts, so each thread writes only its own element and needs no
        // lock. The index is captured by value because the loop goes on changing it; the rest is
        // captured by reference, which holds because the threads are joined within the same scope.
        std::vector<TAnswer> answers(8);
        for (int i = 0; i < 8; ++i)
            threads.emplace_back([&, i] { answers[i] = Send("POST", c.Route, c.Body); });
        // The answers may be read only after every thread has finished writing.
        for (auto& thread : threads) thread.join();
        std::set<int> codes;
        for (const TAnswer& answer : answers) {
            EXPECT_EQ(answer.Status, 200) << answer.Body.dump();
            if (answer.Status == 200)
                codes.insert(answer.Body["data"][c.Key].get<int>());
        }
        // Both checks are needed. If two saves took the same code, the set would hold 7 codes; if
        // one of them overwrote the other's row, the table would grow by 7 instead of 8.
        EXPECT_EQ(codes.size(), 8u);
        EXPECT_EQ(Count(c.Table), stored + 8);
    }
}

// Each handler of the three registers answers 400 with its own failure text and the cause, and
// logs the cause under its own tag; the standard descriptions' list logs its start and end.
TEST_F(TipoDespesaTest, FailuresAnswerTheirTextAndLogTheirTag) {
    const std::string api = "/api/v1/torvane/contabil/";
    // Appended to a field name to form a filter such as tdesCodigo=NUMBER_EQUALS(abc), which fails
    // because abc is not a number.
    const std::string badFilter = "=NUMBER_EQUALS(abc)";
    const std::string dest = "recursos/federais/destinatario/";
    struct TCase {
        const char* Method;
        std::string Path;
        std::string Failure;
        std::string Tag;
    };
    // Lists fail through the filter, saves through the key of the wrong type, and deletes through
    // a code that is not a number. The deletes use different codes, x1, x2 and x3.
    const TCase cases[] = {
        {"GET", "tipodespesa/?tdesCodigo" + badFilter, "Falha ao requisitar o Gênero de despesa",
         "[TConTipoDespesaController.doList]"},
        {"GET", "tipodespesa/detalhe?tdesCodigo" + badFilter,
         "Falha ao requisitar o Gênero de despesa", "[TConTipoDespesaController.doListDetalhe]"},
        {"POST", "tipodespesa/", "Não foi possível salvar o Gênero de despesa",
         "[TConTipoDespesaController.doInsertUpdate]"},
        {"DELETE", "tipodespesa/x1", "Falha ao excluir o Gênero de despesa.",
         "[TConTipoDespesaController.doDeleteRecord]"},
        {"GET", "historico/?hipCodigo" + badFilter, "Falha ao requisitar o Histórico padrão",
         "[TConHistoricoPadraoController.doList]"},
        {"PUT", "historico/", "Não foi possível salvar o Histórico padrão",
         "[TConHistoricoPadraoController.doInsertUpdate]"},
        {"DELETE", "historico/x2", "Falha ao excluir o Histórico padrão.",
         "[TConHistoricoPadraoController.doDeleteRecord]"},
        {"GET", dest + "?codigo" + badFilter,
         "Falha ao requisitar o Destinatário para notificação.",
         "[TTboRecursosFederaisDestController.doList]"},
        {"POST", dest, "Não foi possível salvar o Destinatário para Notificação.",
         "[TTboRecursosFederaisDestController.doInsertUpdate]"},
        {"DELETE", dest + "x3", "Falha ao excluir o Destinatário para notificação.",
         "[TTboRecursosFederaisDestController.doDeleteRecord]"},
    };
    auto client = Session->Client();
    // A key given as a logical value cannot bind to the integer code.
    const std::string wrongKey = R"({"tdesCodigo": true, "hipCodigo": true, "codigo": true})";
    for (const TCase& c : cases) {
        SCOPED_TRACE(std::string(c.Method) + " " + c.Path);
        const std::string path = api + c.Path;
        const std::string method = c.Method;
        // One body serves the saves of all three registers because it carries the key name of
        // each. GET and DELETE send no body and fail through their path alone.
        const TAnswer answer =
            Answer(method == "GET"    ? client.Get(path)
                   : method == "POST" ? client.Post(path, wrongKey, "application/json")
                   : method == "PUT"  ? client.Put(path, wrongKey, "application/json")
                                      : client.Delete(path));
        EXPECT_EQ(answer.Status, 400) << answer.Body.dump();
        EXPECT_EQ(answer.Body["status"], false);
        EXPECT_EQ(answer.Body["data"], c.Failure) << answer.Body.dump();
        // A missing "error" becomes an empty string, so it is reported by the next check instead
        // of throwing.
        const std::string error = answer.Body.value("error", "");
        EXPECT_FALSE(error.empty()) << answer.Body.dump();
        // The tag is searched together with the cause from the answer, so the log and the answer
        // must agree. The console is polled for up to 30 seconds because its output may arrive
        // after the HTTP answer.
        EXPECT_TRUE(Session->Server().WaitConsole(c.Tag + " " + error, std::chrono::seconds(30)))
            << Session->Server().Console();
    }
    // A list that succeeds is needed here, as the failing one above is expected to log its cause.
    // The end mark is waited for first; the start is then looked up once, without waiting.
    ASSERT_EQ(Get(api + "historico/").Status, 200);
    EXPECT_TRUE(Session->Server().WaitConsole("[TConHistoricoPadraoController.doList] fim",
                                              std::chrono::seconds(30)))
        << Session->Server().Console();
    EXPECT_NE(Session->Server().Console().find("[TConHistoricoPadraoController.doList] inicio"),
              std::string::npos);
}

}  // namespace tipo_despesa_tests
