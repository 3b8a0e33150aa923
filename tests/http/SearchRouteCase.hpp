#pragma once
// One row of the table-driven tests of the search routes: a query that finds the fixture row,
// one that finds nothing, one that fails, and what each must answer.
#include <gtest/gtest.h>

#include <functional>
#include <nlohmann/json.hpp>
#include <string>

namespace testing_support {

struct TRouteCase {
    std::string Path;         // under "api/v1/torvane/contabil/pesquisas/"
    std::string Found;        // query that finds exactly one fixture row
    std::string Member;       // the rows' array in "data"
    std::string Nothing;      // query that finds nothing
    bool NothingIs400;        // else 200 with "data": {}
    std::string NothingText;  // the 400's error
    std::string Failing;      // query that fails
    std::string FailureText;  // the failure's "data"
};

struct TRouteAnswer {
    int Status = 0;
    nlohmann::ordered_json Body;
};

// AGet(path, query) calls the route.
inline void ExpectRouteAnswers(
    const TRouteCase& c, const std::function<TRouteAnswer(const std::string&, const std::string&)>& AGet) {
    SCOPED_TRACE(c.Path);
    const TRouteAnswer found = AGet(c.Path, c.Found);
    EXPECT_EQ(found.Status, 200) << found.Body.dump();
    EXPECT_EQ(found.Body["status"], true);
    ASSERT_TRUE(found.Body["data"].contains(c.Member)) << found.Body.dump();
    EXPECT_EQ(found.Body["data"][c.Member].size(), 1u) << found.Body.dump();
    EXPECT_FALSE(found.Body["data"].contains("paginacao"));

    const TRouteAnswer nothing = AGet(c.Path, c.Nothing);
    if (c.NothingIs400) {
        EXPECT_EQ(nothing.Status, 400) << nothing.Body.dump();
        EXPECT_EQ(nothing.Body["status"], false);
        EXPECT_EQ(nothing.Body["error"], c.NothingText);
        EXPECT_EQ(nothing.Body["message"], c.NothingText);
        EXPECT_FALSE(nothing.Body.contains("data"));
    } else {
        EXPECT_EQ(nothing.Status, 200) << nothing.Body.dump();
        EXPECT_EQ(nothing.Body["status"], true);
        EXPECT_EQ(nothing.Body["data"], nlohmann::ordered_json::object());
    }

    const TRouteAnswer failing = AGet(c.Path, c.Failing);
    EXPECT_EQ(failing.Status, 400) << failing.Body.dump();
    EXPECT_EQ(failing.Body["status"], false);
    EXPECT_EQ(failing.Body["data"], c.FailureText);
    EXPECT_FALSE(failing.Body.value("error", "").empty());
}

}  // namespace testing_support
