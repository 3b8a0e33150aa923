// The rules of a document checked into one list of errors: the entries of an earlier check go,
// every broken rule is kept in its order, and a failure while checking ends the checks with its
// message under the failure's path, after the rules found before it.
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "domain/document_flow/Rules.hpp"

namespace rules_check_tests {

using TEntries = std::vector<std::pair<std::string, std::string>>;

TEntries Entries(const TReturnError& AErrors) {
    TEntries entries;
    for (const auto& entry : AErrors.Ferror)
        entries.emplace_back(entry.value("path", ""), entry.value("message", ""));
    return entries;
}

TEST(RulesCheckTest, KeepsTheBrokenRulesInOrderAndEndsAtAFailure) {
    struct TCase {
        const char* Name;
        int Broken;  // rules broken before the end (or before the failure)
        bool Fails;  // whether checking fails after them
        TEntries Expected;
    };
    const std::vector<TCase> cases = {
        {"nothing broken", 0, false, {}},
        {"two broken", 2, false, {{"r0", "regra 0"}, {"r1", "regra 1"}}},
        {"a failure after one", 1, true, {{"r0", "regra 0"}, {"undefined", "sem conexão"}}},
        {"a failure alone", 0, true, {{"undefined", "sem conexão"}}},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name);
        TReturnError errors;
        errors.add(nullptr, "antiga", "de uma verificação anterior");
        errors.status = false;
        TDocumentFlow::CheckRules(errors, "undefined", [&](const auto& add) {
            for (int i = 0; i < c.Broken; ++i)
                add("r" + std::to_string(i), "regra " + std::to_string(i));
            if (c.Fails)
                throw std::runtime_error("sem conexão");
        });
        EXPECT_EQ(Entries(errors), c.Expected);
        EXPECT_EQ(errors.status, c.Expected.empty());
    }
}

TEST(PaymentSideRules, EntriesAndARaisingRuleGiveTheStatusAndTheEntries) {
    struct TCase {
        const char* Name;
        bool Adds;    // the rules add one entry under "valor"
        bool Raises;  // then one raises "Falha"
        bool Alone;   // the failure is answered alone
        std::vector<std::string> Paths;
    };
    const std::vector<TCase> cases = {
        {"no rule broken", false, false, false, {}},
        {"one rule broken", true, false, false, {"valor"}},
        {"a raising rule after a broken one", true, true, false, {"valor", "undefined"}},
        {"a raising rule answered alone", true, true, true, {"undefined"}},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name);
        const TReturnError errors = TDocumentFlow::Rules(
            [&](TReturnError& AErrors) {
                if (c.Adds)
                    AErrors.add(nullptr, "valor", "Valor em branco.");
                if (c.Raises)
                    throw std::runtime_error("Falha");
            },
            "undefined", c.Alone);
        EXPECT_EQ(errors.status, c.Paths.empty());
        ASSERT_EQ(errors.errorCount(), static_cast<int>(c.Paths.size()));
        for (size_t i = 0; i < c.Paths.size(); ++i)
            EXPECT_EQ(errors.Ferror[i].value("path", ""), c.Paths[i]);
        if (c.Raises)
            EXPECT_EQ(errors.Ferror.back().value("message", ""), "Falha");
    }
}

}  // namespace rules_check_tests
