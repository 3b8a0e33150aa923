// The EFD-Reinf event lists filter on the period of assessment in its own form "YYYY-MM"
// ("evePerapur=2026-03"), which the filter grammar would otherwise read as a range of numbers
// that the period's text cannot be compared with; the other forms of the grammar stay.
#include <gtest/gtest.h>
#include <httplib.h>

#include <algorithm>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "Session.hpp"

namespace reinf_period_filter_tests {

using TJson = nlohmann::ordered_json;

class ReinfPeriodFilterTest : public testing_support::TSessionSuite {
protected:
    // The event rows the assessment writes, reduced to what the lists select by.
    static void SetUpTestSuite() {
        TSessionSuite::SetUpTestSuite();
        if (::testing::Test::HasFatalFailure())
            return;
        auto db = Session->Database();
        for (const char* table : {"REINF_R4010", "REINF_R4020", "REINF_R2010"}) {
            db->ExecuteSql(std::string("DELETE FROM ") + table);
            const struct {
                int Id;
                const char* Period;
                int Entity;
            } rows[] = {{801, "2026-02", 1}, {802, "2026-03", 1}, {803, "2026-03", 2},
                        {804, "2025-03", 1}};
            for (const auto& r : rows)
                db->ExecuteSql(std::string("INSERT INTO ") + table +
                                   " (ID, STATUS, EVE_PERAPUR, ENT_CODIGO) VALUES (?, 1, ?, ?)",
                               {r.Id, std::string(r.Period), r.Entity});
        }
    }

    // The ids a list answers for AQuery (none: an empty list).
    static std::vector<int> Ids(const std::string& ARoute, const char* AMember,
                                const std::string& AQuery, const char* AEntity = "1") {
        auto client = Session->Client();
        client.set_default_headers(
            {{"entidade", AEntity}, {"exercicio", "2024"}, {"competencia", "1"}});
        const TAnswer answer = Answer(client.Get(ARoute + "?" + AQuery));
        EXPECT_EQ(answer.Status, 200) << ARoute << AQuery << answer.Body.dump();
        std::vector<int> ids;
        const TJson& data = answer.Body["data"];
        if (data.is_object() && data.contains(AMember))
            for (const TJson& row : data[AMember]) ids.push_back(row.value("id", 0));
        std::sort(ids.begin(), ids.end());
        return ids;
    }
};

TEST_F(ReinfPeriodFilterTest, ThePeriodFiltersInItsOwnForm) {
    const struct {
        std::string Route;
        const char* Member;
    } lists[] = {{"/api/v1/torvane/contabil/reinf/evt4010/", "reinfR4010Array"},
                 {"/api/v1/torvane/contabil/reinf/evt4020/", "reinfR4020"},
                 {"/api/v1/torvane/contabil/reinfr2010/", "reinfR2010s"}};
    // Each list is the request's entity's: 803 is entity 2's, seen by entity 2 alone.
    const struct {
        std::string Query;
        const char* Entity;
        std::vector<int> Ids;
    } cases[] = {
        {"evePerapur=2026-03", "1", {802}},
        {"evePerapur=%202026-03%20", "1", {802}},
        {"eveperapur=2026-03", "1", {802}},
        {"evePerapur=2026-03&entCodigo=1", "1", {802}},
        {"evePerapur=2026-03&entCodigo=2", "1", {}},
        {"evePerapur=2026-03", "2", {803}},
        {"evePerapur=2027-01", "1", {}},
        // The grammar's own operators keep their meaning.
        {"evePerapur=STARTING_WITH('2026')", "1", {801, 802}},
        {"evePerapur=GREATER_EQUALS('2026-03')", "1", {802}},
        {"evePerapur=GREATER_EQUALS('2025-03')", "1", {801, 802, 804}},
    };
    for (const auto& list : lists)
        for (const auto& c : cases) {
            SCOPED_TRACE(list.Route + "?" + c.Query + " entidade " + c.Entity);
            EXPECT_EQ(Ids(list.Route, list.Member, c.Query, c.Entity), c.Ids);
        }
}

}  // namespace reinf_period_filter_tests
