// How each kind of failure is answered through the real server: its status and its pt-BR
// texts. The database out of reach (503) is StartupTest's, which needs servers of its own.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "framework/Connection.hpp"
#include "tests/http/Session.hpp"

namespace failure_kinds_tests {

const std::string kRoute = "/api/v1/torvane/contabil/contabilizacao/";

class FailureKindsTest : public testing_support::TSessionSuite {};

TEST_F(FailureKindsTest, EachKindAnswersItsStatusAndItsText) {
    httplib::Client client = Session->Client();
    // The lock of the test's own transaction outlasts the server's wait for it.
    client.set_read_timeout(60, 0);
    const TJson entry = {{"idNclivro", 0},       {"mes", 3},
                         {"data", "15/03/2024"}, {"historico", "Lançamento"},
                         {"valor", 10.5},        {"conNclivrosDiarioCtasSaldoC", TJson::array()},
                         {"conNclivrosDiarioCtasSaldoP", TJson::array()},
                         {"conNclivrosDiarioCtasSaldoO", TJson::array()}};
    const TAnswer saved = Answer(client.Post(kRoute, entry.dump(), "application/json"));
    ASSERT_EQ(saved.Status, 200) << saved.Body.dump();
    const std::string id = std::to_string(saved.Body["data"]["idNclivro"].get<int>());

    const std::shared_ptr<IConnection> holder = Session->Database();
    struct TCase {
        const char* Kind;
        std::string Id;
        bool HoldRow;
        int Status;
        std::string Error;
    };
    const std::vector<TCase> cases = {
        {"invalid value", "abc", false, 400, "Código de livro inválido: 'abc'"},
        {"conflict", id, true, 400, TDatabaseError::kConflictText},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Kind);
        if (c.HoldRow) {
            ASSERT_TRUE(holder->Starttransaction());
            holder->ExecuteSql("UPDATE CON_NCLIVROS_DIARIO SET ID_NCLIVRO = ID_NCLIVRO"
                               " WHERE ID_NCLIVRO = ?",
                               {TFieldValue(std::stoi(c.Id))});
        }
        const TAnswer answer = Answer(client.Delete(kRoute + c.Id));
        if (c.HoldRow)
            holder->RollBackTransaction();
        EXPECT_EQ(answer.Status, c.Status) << answer.Body.dump();
        EXPECT_EQ(answer.Body["status"], false) << answer.Body.dump();
        EXPECT_EQ(answer.Body["error"], c.Error) << answer.Body.dump();
        EXPECT_EQ(answer.Body["message"], c.Error) << answer.Body.dump();
    }
    // A rule list: every broken rule of the body at once, 400, each with its own text.
    const TAnswer refused = Answer(client.Post("/api/v1/torvane/contabil/bg/mutacoespatrimonio/",
                                               TJson{{"total", 0}}.dump(), "application/json"));
    EXPECT_EQ(refused.Status, 400) << refused.Body.dump();
    EXPECT_EQ(refused.Body["status"], false) << refused.Body.dump();
    const TJson data = refused.Body.value("data", TJson());
    const TJson rules = data.is_string() ? TJson::parse(data.get<std::string>()) : data;
    ASSERT_TRUE(rules.is_array()) << refused.Body.dump();
    ASSERT_EQ(rules.size(), 1u) << refused.Body.dump();
    EXPECT_EQ(rules[0].value("path", ""), "linha");
    EXPECT_EQ(rules[0].value("message", ""),
              "O campo Especificação está em branco. Favor preenchê-lo.");
}

}  // namespace failure_kinds_tests
