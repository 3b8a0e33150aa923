// The e-Sfinge configuration refuses a UG without its tokens with one entry per token, each
// naming the token's member as its path ("tokenHomologacao", "tokenProducao"), for one row and
// for a row of a batch; nothing is written.
#include <gtest/gtest.h>
#include <httplib.h>

#include <nlohmann/json.hpp>
#include <set>
#include <string>
#include <utility>

#include "Session.hpp"

namespace esfinge_config_required_paths_tests {

using TJson = nlohmann::ordered_json;

const char* const kConfig = "/api/v2/torvane/esfinge/config";

class EsfingeConfigRequiredPathsTest : public testing_support::TSessionSuite {
protected:
    // The {"path", "message"} entries of a refused save, wherever the envelope holds them.
    static std::set<std::pair<std::string, std::string>> Entries(const TJson& AValue) {
        std::set<std::pair<std::string, std::string>> entries;
        if (AValue.is_string()) {
            const TJson inner = TJson::parse(AValue.get<std::string>(), nullptr, false);
            if (!inner.is_discarded() && inner.is_structured())
                return Entries(inner);
        } else if (AValue.is_object() && AValue.contains("path") && AValue.contains("message") &&
                   AValue["message"].is_string()) {
            entries.emplace(AValue.value("path", "?"), AValue["message"].get<std::string>());
        } else if (AValue.is_structured()) {
            for (const TJson& item : AValue) entries.merge(Entries(item));
        }
        return entries;
    }
    static int64_t Rows(int AUg) {
        return Session->Database()
            ->GetValueFromSql("SELECT COUNT(*) AS N FROM ESFINGE_CONFIG WHERE COD_UG = " +
                              std::to_string(AUg))
            .at("N")
            .AsInteger();
    }
};

TEST_F(EsfingeConfigRequiredPathsTest, AMissingTokenIsAnsweredWithItsMemberAsPath) {
    const TJson withoutTokens = {{"codUg", 5151}, {"nome", "Sem tokens"}, {"ambiente", 1}};
    TJson onlyProduction = withoutTokens;
    onlyProduction["codUg"] = 5152;
    onlyProduction["tokenProducao"] = "P-5152";
    const struct {
        const char* Name;
        TJson Body;
        std::set<std::pair<std::string, std::string>> Expected;
    } cases[] = {
        {"um registro sem tokens",
         withoutTokens,
         {{"tokenHomologacao", "O campo tokenHomologacao está em branco."},
          {"tokenProducao", "O campo tokenProducao está em branco."}}},
        {"um registro com token em branco",
         {{"codUg", 5153}, {"tokenHomologacao", "  "}, {"tokenProducao", "P-5153"}},
         {{"tokenHomologacao", "O campo tokenHomologacao está em branco."}}},
        {"um lote",
         {{"modelArray", TJson::array({onlyProduction})}},
         {{"tokenHomologacao", "O campo tokenHomologacao está em branco."}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        const TAnswer answer =
            Answer(Session->Client().Post(kConfig, c.Body.dump(), "application/json"));
        EXPECT_EQ(answer.Status, 400) << answer.Body.dump();
        EXPECT_EQ(Entries(answer.Body), c.Expected) << answer.Body.dump();
    }
    for (int ug : {5151, 5152, 5153}) EXPECT_EQ(Rows(ug), 0) << ug;

    // Both tokens given: the row is stored.
    TJson complete = withoutTokens;
    complete["tokenHomologacao"] = "H-5151";
    complete["tokenProducao"] = "P-5151";
    const TAnswer saved =
        Answer(Session->Client().Post(kConfig, complete.dump(), "application/json"));
    EXPECT_EQ(saved.Status, 200) << saved.Body.dump();
    EXPECT_EQ(Rows(5151), 1);
}

// A save of a configured UG that leaves "ambiente" and the tokens out keeps them, and answers
// the row as stored, the row the list gives, with no token in either; a new UG without
// "ambiente" has none (a production UG).
TEST_F(EsfingeConfigRequiredPathsTest, ASaveThatLeavesMembersOutAnswersTheStoredRow) {
    const TJson first = {{"codUg", 5161},  {"nome", "Primeira"},  {"ambiente", 1},
                         {"tokenHomologacao", "H-OCULTO"}, {"tokenProducao", "P-OCULTO"}};
    ASSERT_EQ(Answer(Session->Client().Post(kConfig, first.dump(), "application/json")).Status,
              200);
    const struct {
        const char* Name;
        TJson Body;
        TJson Ambiente;
    } cases[] = {
        {"sem ambiente nem tokens", {{"codUg", 5161}, {"nome", "Renomeada"}}, 1},
        {"um UG novo sem ambiente",
         {{"codUg", 5162}, {"tokenHomologacao", "H-OCULTO"}, {"tokenProducao", "P-OCULTO"}},
         nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        const TAnswer saved =
            Answer(Session->Client().Post(kConfig, c.Body.dump(), "application/json"));
        ASSERT_EQ(saved.Status, 200) << saved.Body.dump();
        const TAnswer listed = Answer(Session->Client().Get(
            std::string(kConfig) + "?codUg=" + c.Body["codUg"].dump()));
        ASSERT_EQ(listed.Status, 200) << listed.Body.dump();
        const TJson row = listed.Body["data"]["modelArray"][0];
        EXPECT_EQ(saved.Body["data"], row);
        EXPECT_EQ(row["ambiente"], c.Ambiente);
        for (const TAnswer* shown : {&saved, &listed})
            EXPECT_EQ(shown->Body.dump().find("OCULTO"), std::string::npos) << shown->Body.dump();
    }
    EXPECT_EQ(Session->Database()
                  ->GetValueFromSql("SELECT NOME || '|' || AMBIENTE || '|' || TOKEN_HOMOLOGACAO"
                                    " AS V FROM ESFINGE_CONFIG WHERE COD_UG = 5161")
                  .at("V")
                  .AsString(),
              "Renomeada|1|H-OCULTO");
}

}  // namespace esfinge_config_required_paths_tests
