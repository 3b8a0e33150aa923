/*
 * Saves, lists, filters, pages and deletes standard descriptions over HTTP, reading the table
 * directly where the answers do not show what was stored. The first test is one long sequence: it
 * expects its first code to be 1, builds the rows 1, 2, 40 and 41, and its later checks depend on
 * exactly those. The second test sends only bodies that must be refused and compares the row count
 * before and after, so it does not depend on what the table holds.
 */
#include <gtest/gtest.h>
#include <httplib.h>

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "Session.hpp"

// The standard descriptions ("api/v1/torvane/contabil/historico/").
namespace historico_padrao_tests {

using TJson = nlohmann::ordered_json;

const std::string kHistorico = "/api/v1/torvane/contabil/historico/";

class HistoricoPadraoTest : public testing_support::TSessionSuite {
protected:
    // Anything but "POST" is sent as a PUT. The body is serialised here, so tests that need raw
    // text or extra headers call the client themselves.
    static TAnswer Send(const std::string& AMethod, const TJson& ABody) {
        auto client = Session->Client();
        const std::string body = ABody.dump();
        return Answer(AMethod == "POST" ? client.Post(kHistorico, body, "application/json")
                                        : client.Put(kHistorico, body, "application/json"));
    }
    static TAnswer Get(const std::string& AQuery, const httplib::Headers& AHeaders = {}) {
        return Answer(Session->Client().Get(kHistorico + AQuery, AHeaders));
    }
    // The condition is appended directly to the table name, so it must start with a space or be
    // empty to count all rows.
    static int64_t Count(const std::string& AWhere) {
        return Session->Database()
            ->GetValueFromSql("SELECT COUNT(*) N FROM CON_HISTORICO_PADRAO" + AWhere)["N"]
            .AsInteger();
    }
    // The reference points into the answer, which must outlive it. The members must exist, so an
    // answer whose "data" is {} must not be passed here.
    static const TJson& Rows(const TAnswer& AAnswer) {
        return AAnswer.Body["data"]["conHistoricoPadraos"];
    }
};

TEST_F(HistoricoPadraoTest, InsertUpdateListAndDelete) {
    // Codes number the whole table, whatever entity or exercise the request names.
    const TAnswer first = Send(
        "POST", {{"hipCodigo", 0}, {"hipDescricao", "Pagamento d'água"}, {"hipTipoHistorico", 1}});
    ASSERT_EQ(first.Status, 200) << first.Body.dump();
    EXPECT_EQ(first.Body["data"]["hipCodigo"], 1);
    const TAnswer other = Answer(Session->Client().Post(
        kHistorico, httplib::Headers{{"entidade", "7"}, {"exercicio", "2019"}},
        TJson{{"hipDescricao", "Receita de IPTU"}, {"hipTipoHistorico", 2}}.dump(),
        "application/json"));
    ASSERT_EQ(other.Status, 200) << other.Body.dump();
    EXPECT_EQ(other.Body["data"]["hipCodigo"], 2);
    // A code given is written as it is: an update that finds no row inserts it.
    ASSERT_EQ(
        Send("PUT", {{"hipCodigo", 40}, {"hipDescricao", "Conciliação"}, {"hipTipoHistorico", 0}})
            .Status,
        200);
    // Kind 8 is outside the list of kinds; it is used below to show that such a code is kept but
    // has no caption.
    ASSERT_EQ(
        Send("PUT", {{"hipCodigo", 2}, {"hipDescricao", "Receita de ISS"}, {"hipTipoHistorico", 8}})
            .Status,
        200);
    // Numbering follows the highest code, not the number of rows: there are three rows here, but
    // the code after 40 is 41.
    EXPECT_EQ(Send("POST", {{"hipDescricao", "Estorno"}, {"hipTipoHistorico", 7}})
                  .Body["data"]["hipCodigo"],
              41);
    // The kind was sent as 0 and is stored as NULL, which the list returns as null.
    EXPECT_EQ(Count(" WHERE HIP_CODIGO = 40 AND HIP_TIPO_HISTORICO IS NULL"), 1);
    EXPECT_EQ(Count(" WHERE HIP_CODIGO = 1 AND HIP_DESCRICAO = 'Pagamento d''água' AND USUARIO = 1"
                    " AND DATAMOD = CURRENT_DATE"),
              1);

    // The list names each kind's caption: empty for none and for a code outside the list.
    const TAnswer all = Get("?orderBy=hipCodigo");
    ASSERT_EQ(all.Status, 200) << all.Body.dump();
    // Must hold before the loop below reads four rows by index.
    ASSERT_EQ(Rows(all).size(), 4u) << all.Body.dump();
    struct TRow {
        int Code;
        const char* Description;
        const char* Caption;
    };
    const TRow expected[] = {{1, "Pagamento d'água", "Despesa Orçamentária"},
                             {2, "Receita de ISS", ""},
                             {40, "Conciliação", ""},
                             {41, "Estorno", "Conciliação Bancária"}};
    for (size_t i = 0; i < std::size(expected); ++i) {
        EXPECT_EQ(Rows(all)[i]["hipCodigo"], expected[i].Code);
        EXPECT_EQ(Rows(all)[i]["hipDescricao"], expected[i].Description);
        EXPECT_EQ(Rows(all)[i]["hipTipoDescricao"], expected[i].Caption);
    }
    EXPECT_EQ(Rows(all)[1]["hipTipoHistorico"], 8);
    EXPECT_EQ(Rows(all)[2]["hipTipoHistorico"], nullptr);

    // Filter by the caption and by the text; paging; no match is "data": {}.
    const TAnswer byCaption = Get("?hipTipoDescricao=CONTAINING('banc')");
    // The lower case 'banc' finds "Conciliação Bancária", so case is ignored. Row 40 has
    // "Conciliação" as its description but no caption, and does not match.
    ASSERT_EQ(Rows(byCaption).size(), 1u) << byCaption.Body.dump();
    EXPECT_EQ(Rows(byCaption)[0]["hipCodigo"], 41);
    const TAnswer page = Get("?hipDescricao=CONTAINING('e')&orderBy=hipCodigo%20desc",
                             {{"KV-Paginate", "true"}, {"offset", "2"}, {"page", "1"}});
    ASSERT_EQ(page.Status, 200) << page.Body.dump();
    // Rows 1, 2 and 41 contain an "e", "Estorno" by its capital, and "Conciliação" has none. In
    // descending order a page of two holds 41 and 2, so "offset" is the page size here, while
    // totalReg counts all three matches, as text.
    ASSERT_EQ(Rows(page).size(), 2u) << page.Body.dump();
    EXPECT_EQ(Rows(page)[0]["hipCodigo"], 41);
    EXPECT_EQ(page.Body["data"]["paginacao"]["totalReg"], "3") << page.Body.dump();
    EXPECT_EQ(Get("?hipCodigo=999").Body["data"], TJson::object());

    struct TCase {
        std::string Id;
        int Status;
        bool Ok;
        // The member that carries the text: "error" when the row is missing, otherwise "data".
        const char* Member;
        const char* Text;
    };
    // The order matters: the first entry deletes row 40, so the same request then finds nothing
    // and answers 200 with "status" false.
    const TCase deletes[] = {
        {"40", 200, true, "data", "Histórico padrão excluído."},
        {"40", 200, false, "error", "Histórico padrão não encontrado."},
        {"4x", 400, false, "data", "Falha ao excluir o Histórico padrão."},
    };
    for (const TCase& c : deletes) {
        const TAnswer answer = Answer(Session->Client().Delete(kHistorico + c.Id));
        EXPECT_EQ(answer.Status, c.Status) << c.Id << answer.Body.dump();
        EXPECT_EQ(answer.Body["status"], c.Ok) << c.Id;
        EXPECT_EQ(answer.Body[c.Member], c.Text) << answer.Body.dump();
    }
    // Four rows less the one deleted; the two other requests removed nothing.
    EXPECT_EQ(Count(""), 3);
}

TEST_F(HistoricoPadraoTest, SaveRulesAndBodiesThatAreNoObject) {
    struct TCase {
        const char* What;
        std::string Body;
        bool Rule;  // the one rule's entry; false: the save failure text
    };
    const std::vector<TCase> cases = {
        {"no description", R"({"hipTipoHistorico": 1})", true},
        {"blanks only", R"({"hipDescricao": "    "})", true},
        {"null", R"({"hipCodigo": 3, "hipDescricao": null})", true},
        {"an array", "[]", false},
        {"a text", R"("historico")", false},
    };
    // Whatever the earlier tests left, no refused save writes a row.
    const int64_t before = Count("");
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.What);
        // Sent without the Send helper because these bodies are raw text.
        const TAnswer answer =
            Answer(Session->Client().Put(kHistorico, c.Body, "application/json"));
        EXPECT_EQ(answer.Status, 400);
        EXPECT_EQ(answer.Body["status"], false);
        if (!c.Rule) {
            EXPECT_EQ(answer.Body["data"], "Não foi possível salvar o Histórico padrão")
                << answer.Body.dump();
            // The failure answer is a plain string, so the comparison with the rule's array does
            // not apply.
            continue;
        }
        // Compares the whole array, so a second entry would fail too. The path is empty: the
        // rule's message names the field only in its text.
        EXPECT_EQ(answer.Body["data"], TJson::parse(R"([{"path": "",
                                    "message": "O campo Descrição está em branco. Favor preenchê-lo."}])"))
            << answer.Body.dump();
    }
    EXPECT_EQ(Count(""), before);
}

}  // namespace historico_padrao_tests
