// The shared pieces of the payment-side records: the rules' entries and failures, and the
// book-generation request put into a save's answer.
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "domain/document_flow/PaymentSide.hpp"

namespace payment_side_tests {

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
        const TReturnError errors = TPaymentSide::Rules(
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

TEST(PaymentSideWithBook, TheRequestIsAnsweredOnlyWhenThereIsOne) {
    const TJson model{{"id", 7}};
    EXPECT_EQ(TPaymentSide::WithBook(model, "  "), model);
    const TJson booked = TPaymentSide::WithBook(model, R"({"protocolo": 12})");
    EXPECT_EQ(booked["processoContabilizacao"].value("protocolo", 0), 12);
    EXPECT_EQ(booked.value("id", 0), 7);
}

}  // namespace payment_side_tests
