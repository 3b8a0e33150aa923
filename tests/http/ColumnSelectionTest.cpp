#include <gtest/gtest.h>
#include <httplib.h>

#include <algorithm>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "Session.hpp"
#include "server/KvServerCustomGet.hpp"

namespace column_selection_tests {

using TJson = nlohmann::ordered_json;

const std::string kList = "/api/v1/torvane/contabil/entidade/?entNome=CONTAINING('Seletiva')"
                          "&orderBy=entNome";
const httplib::Headers kPaged = {{"KV-Paginate", "true"}, {"offset", "10"}, {"page", "1"}};

std::vector<std::string> Keys(const TJson& AObject) {
    std::vector<std::string> keys;
    for (auto it = AObject.begin(); it != AObject.end(); ++it) keys.push_back(it.key());
    return keys;
}

class ColumnSelectionTest : public testing_support::TSessionSuite {
protected:
    static void SetUpTestSuite() {
        TSessionSuite::SetUpTestSuite();
        for (const char* name : {"Seletiva A", "Seletiva B"}) {
            const TJson body = {{"entCodigo", 0},           {"entNome", name},
                                {"entEndereco", "Rua Sete"}, {"entNumero", 100},
                                {"entCidade", "Dourados"},   {"entUf", "MS"},
                                {"entCnpj", "11.222.333/0001-81"}, {"entAbrev", "PM"},
                                {"entTipoEntidade", 2},      {"dataFundacao", "01/01/1990"},
                                {"entResponsavel", "Ana"},   {"entCpfResp", "52998224725"}};
            auto res = Session->Client().Post("/api/v1/torvane/contabil/entidade/", body.dump(),
                                              "application/json");
            ASSERT_TRUE(res && res->status == 200) << (res ? res->body : "");
        }
    }
    static TAnswer List(const std::string& ASelection) {
        return Answer(Session->Client().Get(kList + ASelection, kPaged));
    }
};

TEST_F(ColumnSelectionTest, AListKeepsTheSelectedPathsOfEachElement) {
    const TAnswer whole = List("");
    ASSERT_EQ(whole.Status, 200) << whole.Body.dump();
    const TJson& rows = whole.Body["data"]["conEntidades"];
    ASSERT_EQ(rows.size(), 2u);

    struct TCase {
        std::string Query;
        std::vector<std::vector<std::string>> Members;  // per element: the names kept
    };
    const TCase cases[] = {
        // Every "[R" parameter counts once "[r0]" or "[r1]" is there, "[R2]" too.
        {"&%5Br0%5D=entNome&%5Br1%5D=entCodigo&%5BR2%5D=entUf",
         {{"entNome", "entCodigo", "entUf"}, {"entNome", "entCodigo", "entUf"}}},
        // A nested path and a path that finds nothing in an element add nothing.
        {"&%5Br1%5D=entNome&%5Br0%5D=entNome.nada&%5Br3%5D=naoExiste",
         {{"entNome"}, {"entNome"}}},
        {"&%5Br0%5D=naoExiste", {{}, {}}},
    };
    for (const TCase& c : cases) {
        const TAnswer answer = List(c.Query);
        ASSERT_EQ(answer.Status, 200) << c.Query;
        std::vector<std::string> members = Keys(answer.Body), wholeMembers = Keys(whole.Body);
        EXPECT_EQ(members.back(), "data") << c.Query;
        std::sort(members.begin(), members.end());
        std::sort(wholeMembers.begin(), wholeMembers.end());
        EXPECT_EQ(members, wholeMembers) << c.Query;
        EXPECT_EQ(answer.Body["status"], whole.Body["status"]) << c.Query;
        EXPECT_EQ(Keys(answer.Body["data"]), (std::vector<std::string>{"conEntidades", "paginacao"}))
            << c.Query;
        EXPECT_EQ(answer.Body["data"]["paginacao"], whole.Body["data"]["paginacao"]) << c.Query;
        const TJson& selected = answer.Body["data"]["conEntidades"];
        ASSERT_EQ(selected.size(), c.Members.size()) << c.Query;
        for (size_t i = 0; i < selected.size(); ++i) {
            std::vector<std::string> expected = c.Members[i];
            std::vector<std::string> keys = Keys(selected[i]);
            std::sort(expected.begin(), expected.end());
            std::sort(keys.begin(), keys.end());
            EXPECT_EQ(keys, expected) << c.Query;
            for (const std::string& key : keys) EXPECT_EQ(selected[i][key], rows[i][key]) << key;
        }
    }
}

TEST_F(ColumnSelectionTest, WithoutR0OrR1TheAnswerIsUnchanged) {
    const TAnswer whole = List("");
    const TAnswer answer = List("&%5BR2%5D=entNome");
    ASSERT_EQ(answer.Status, 200);
    EXPECT_EQ(answer.Body, whole.Body);
}

// No list route of this version has elements with objects inside, so the nested paths of the
// platform's form are checked on an answer built here.
TEST(ColumnSelectionPathTest, NestedPathsIntoAListAnswer) {
    TJson answer = TJson::parse(R"({"status":true,"data":{"empenhos":[
        {"EMP_NUMERO":1,"CREDOR":{"NOME":"Ana","docs":[{"n":"x"},{"n":"y"}]},"o":null},
        {"EMP_NUMERO":2,"CREDOR":"sem"}],"paginacao":{"total":"2"}},"message":"ok"})");
    ASSERT_TRUE(KvServerCustomGet::SelectColumns(
        answer, {"EMP_NUMERO", "CREDOR.NOME", "CREDOR.docs[1].n", "CREDOR['NOME']", "o",
                 "CREDOR.docs[5].n", "CREDOR."}));
    EXPECT_EQ(answer, TJson::parse(R"({"status":true,"message":"ok","data":{"empenhos":[
        {"EMP_NUMERO":1,"CREDOR.NOME":"Ana","CREDOR.docs[1].n":"y","CREDOR['NOME']":"Ana",
         "o":null},
        {"EMP_NUMERO":2}],"paginacao":{"total":"2"}}})"));

    for (const char* shape : {R"({"data":{"um":{"a":1}}})", R"({"data":[1]})", R"([1])",
                              R"({"data":{}})"}) {
        TJson other = TJson::parse(shape);
        EXPECT_FALSE(KvServerCustomGet::SelectColumns(other, {"a"})) << shape;
        EXPECT_EQ(other, TJson::parse(shape));
    }
}

}  // namespace column_selection_tests
