// A restos commitment of another exercise is not there for the request, whichever route of the
// document frame asks for it: its change, its delete (even while a liquidation names it, whose
// refusal would tell that it exists) and its detail answer "not found", and the row stays.
#include <gtest/gtest.h>

#include <functional>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "Session.hpp"

namespace restos_commitment_ownership_tests {

const std::string kRoot = "/api/v1/torvane/contabil/empenhorestos/";
constexpr int kForeign = 9801;

class RestosCommitmentOwnershipTest : public testing_support::TSessionSuite {};

TEST_F(RestosCommitmentOwnershipTest, ACommitmentOfAnotherExerciseIsNotFoundByAnyRoute) {
    auto db = Session->Database();
    for (const char* table : {"CON_LIQUIDACAO_RESTOS", "CON_EMPENHO_RESTOS"})
        db->ExecuteSql(std::string("DELETE FROM ") + table);
    // Carried into the exercise after the request's.
    db->ExecuteSql(
        "INSERT INTO CON_EMPENHO_RESTOS (ID, EXE_ANO, ENT_CODIGO, EMP_N_EMPENHO, EMP_ANO)"
        " VALUES (?, 2099, 1, 9801, 2023)",
        {kForeign});
    db->ExecuteSql("INSERT INTO CON_LIQUIDACAO_RESTOS (ID, ID_EMPENHO) VALUES (9801, ?)",
                   {kForeign});
    struct TCase {
        const char* Route;
        std::function<httplib::Result(httplib::Client&)> Ask;
        int Status;
        std::string Error;
    };
    const std::string id = std::to_string(kForeign);
    const std::vector<TCase> cases = {
        {"change",
         [&](httplib::Client& c) {
             return c.Put(kRoot, nlohmann::json{{"id", kForeign}}.dump(), "application/json");
         },
         400, "Empenho não encontrado."},
        {"delete", [&](httplib::Client& c) { return c.Delete(kRoot + id); }, 200,
         "Empenho não encontrado."},
        {"detail", [&](httplib::Client& c) { return c.Get(kRoot + "detalhe/?id=" + id); }, 400,
         "Empenho de Restos não localizado."},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Route);
        auto client = Session->Client();
        const TAnswer answer = Answer(c.Ask(client));
        EXPECT_EQ(answer.Status, c.Status) << answer.Body.dump();
        EXPECT_EQ(answer.Body.value("status", true), false) << answer.Body.dump();
        EXPECT_EQ(answer.Body.value("error", ""), c.Error) << answer.Body.dump();
    }
    const auto left =
        db->GetValueFromSql("SELECT COUNT(*) AS TOTAL FROM CON_EMPENHO_RESTOS WHERE ID = " + id);
    EXPECT_EQ(left.begin()->second.AsInteger(), 1);
    for (const char* table : {"CON_LIQUIDACAO_RESTOS", "CON_EMPENHO_RESTOS"})
        db->ExecuteSql(std::string("DELETE FROM ") + table);
}

}  // namespace restos_commitment_ownership_tests
