#pragma once
// The amounts every money route is tried with, one table for all of them: what a column of two
// decimals keeps is stored, answered and read back to the cent; what it cannot keep (a fraction
// of a cent, a value past NUMERIC(15,2), a text where a number goes) is refused with a message
// that names the field (or, past every balance, by the route's balance rules), and the save
// writes no row.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <nlohmann/json.hpp>
#include <string>
#include <utility>
#include <vector>

namespace testing_support {

struct TAmountCase {
    const char* Name;
    nlohmann::ordered_json Value;
    bool Kept;
    // More than any balance holds: a route whose rules compare it with a balance refuses it
    // there, with the entries of its rules, before the write would.
    bool BeyondBalances = false;
};

inline const std::vector<TAmountCase>& AmountCases() {
    static const std::vector<TAmountCase> cases = {
        {"cents", 123.45, true},
        {"thirty cents", 0.30, true},
        {"half a cent", 100.005, false},
        {"a tenth of a cent, that would be 0.00", 0.001, false},
        {"past NUMERIC(15,2)", 1e15, false, true},
        // Far past it: the cents of these overflow a 64-bit integer.
        {"1e17", 1e17, false, true},
        {"-1e17", -1e17, false, true},
        {"the largest double's order", 1e308, false, true},
        {"a pt-BR text", "100,50", false},
    };
    return cases;
}

// A money route: how a save with an amount is sent, and how its rows are counted and read.
template <typename TAnswer>
struct TAmountRoute {
    // The JSON names of the members the body carries the amount in (one of them is named).
    std::vector<std::string> Fields;
    // Sends a save whose amount members hold AValue.
    std::function<TAnswer(const nlohmann::ordered_json& AValue)> Save;
    // The rows of the route's table.
    std::function<long long()> Rows;
    // For a save that passed: the amount its answer carries and the one its row holds.
    std::function<std::pair<double, double>(const TAnswer&)> Kept;
};

// True when the answer names AField: as the path of an entry or as "campo <AField>" in a text.
inline bool NamesField(const nlohmann::ordered_json& ABody, const std::string& AField) {
    const std::string text = ABody.dump();
    return text.find("campo " + AField) != std::string::npos ||
           text.find("\"path\":\"" + AField + "\"") != std::string::npos;
}

template <typename TAnswer>
void CheckAmounts(const TAmountRoute<TAnswer>& ARoute) {
    for (const TAmountCase& c : AmountCases()) {
        SCOPED_TRACE(c.Name);
        const long long before = ARoute.Rows();
        const TAnswer answer = ARoute.Save(c.Value);
        if (c.Kept) {
            ASSERT_EQ(answer.Status, 200) << answer.Body.dump();
            const auto [answered, stored] = ARoute.Kept(answer);
            EXPECT_DOUBLE_EQ(stored, c.Value.template get<double>());
            EXPECT_DOUBLE_EQ(answered, stored);
            EXPECT_EQ(ARoute.Rows(), before + 1);
            continue;
        }
        EXPECT_EQ(answer.Status, 400) << answer.Body.dump();
        bool named = c.BeyondBalances && answer.Body["data"].is_array() &&
                     !answer.Body["data"].empty();
        for (const std::string& field : ARoute.Fields) named = named || NamesField(answer.Body, field);
        EXPECT_TRUE(named) << answer.Body.dump();
        EXPECT_EQ(ARoute.Rows(), before);
    }
}

}  // namespace testing_support
