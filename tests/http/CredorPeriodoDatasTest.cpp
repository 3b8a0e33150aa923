// A creditor's period of inactivity ends on or after its start
// ("api/v1/torvane/contabil/credor/periodo/"): one that ends before it starts is refused, on an
// insert and on an edit, and nothing is written.
#include <gtest/gtest.h>
#include <httplib.h>

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "Session.hpp"

namespace credor_periodo_datas_tests {

using TJson = nlohmann::ordered_json;

const std::string kRoute = "/api/v1/torvane/contabil/credor/periodo/";
const std::string kReversed = "A Data Fim não pode ser anterior à Data Início.";

class CredorPeriodoDatasTest : public testing_support::TSessionSuite {
protected:
    static void SetUpTestSuite() {
        TSessionSuite::SetUpTestSuite();
        Session->Database()->ExecuteSql(
            "INSERT INTO CON_CREDOR (CRE_CODIGO, CRE_NOME) VALUES (?, ?)", {701, "Papelaria"});
    }
    static TAnswer Send(const std::string& AMethod, const TJson& ABody) {
        auto client = Session->Client();
        const std::string body = ABody.dump();
        return Answer(AMethod == "POST" ? client.Post(kRoute, body, "application/json")
                                        : client.Put(kRoute, body, "application/json"));
    }
    static int Count(const std::string& ACondition) {
        return static_cast<int>(
            Session->Database()
                ->GetValueFromSql("SELECT COUNT(*) AS N FROM CON_CREDOR_PERIODO_INATIVO WHERE " +
                                  ACondition)["N"]
                .AsInteger());
    }
    static TJson Period(const std::string& AStart, const std::string& AEnd) {
        return {{"perCreCodigo", 701},
                {"perDatainicial", AStart},
                {"perDatafinal", AEnd},
                {"perMotivo", "Baixa na Receita"}};
    }
};

TEST_F(CredorPeriodoDatasTest, APeriodThatEndsBeforeItStartsIsRefused) {
    struct TCase {
        const char* What;
        TJson Body;
        std::vector<std::pair<std::string, std::string>> Errors;
    };
    TJson noReason = Period("10/03/2024", "09/03/2024");
    noReason["perMotivo"] = "";
    const std::vector<TCase> cases = {
        {"one day before", Period("10/03/2024", "09/03/2024"), {{"perDatafinal", kReversed}}},
        {"a year before", Period("01/01/2025", "31/12/2024"), {{"perDatafinal", kReversed}}},
        {"with the other rules",
         noReason,
         {{"perMotivo", "O campo Motivo está em branco."}, {"perDatafinal", kReversed}}},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.What);
        const TAnswer answer = Send("POST", c.Body);
        EXPECT_EQ(answer.Status, 400);
        EXPECT_EQ(answer.Body["status"], false);
        const TJson& errors = answer.Body["data"];
        ASSERT_TRUE(errors.is_array()) << answer.Body.dump();
        ASSERT_EQ(errors.size(), c.Errors.size()) << answer.Body.dump();
        for (size_t i = 0; i < c.Errors.size(); ++i) {
            EXPECT_EQ(errors[i]["path"], c.Errors[i].first);
            EXPECT_EQ(errors[i]["message"], c.Errors[i].second);
        }
    }
    EXPECT_EQ(Count("PER_CRE_CODIGO = 701"), 0);

    // One day is a period; an edit that turns it round is refused and leaves it as it was.
    const TAnswer saved = Send("POST", Period("10/03/2024", "10/03/2024"));
    ASSERT_EQ(saved.Status, 200) << saved.Body.dump();
    const int code = saved.Body["data"]["perCodigo"].get<int>();
    TJson edit = Period("10/03/2024", "01/03/2024");
    edit["perCodigo"] = code;
    const TAnswer refused = Send("PUT", edit);
    EXPECT_EQ(refused.Status, 400);
    EXPECT_EQ(refused.Body["data"],
              TJson::array({{{"path", "perDatafinal"}, {"message", kReversed}}}))
        << refused.Body.dump();
    EXPECT_EQ(Count("PER_CODIGO = " + std::to_string(code) +
                    " AND PER_DATAINICIAL = '2024-03-10' AND PER_DATAFINAL = '2024-03-10'"),
              1);
}

}  // namespace credor_periodo_datas_tests
