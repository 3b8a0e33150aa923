// The order check the payments of the exercise and of restos share: a kind or a liquidation
// without a value is blank for a payment of the exercise, given for a restos lot payment.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "domain/document_flow/PaymentRules.hpp"
#include "domain/payments/ConOp.hpp"

namespace payment_order_rules_tests {

TEST(PaymentOrderRules, KindAndLiquidationWithoutValueCountPerDialect) {
    struct TCase {
        int Kind;
        int Liquidation;
        bool NoValueGiven;
        int Entries;  // the commitment and exercise, without values, always count
    };
    for (const TCase& c : std::vector<TCase>{{kNullInt, kNullInt, false, 4},
                                             {kNullInt, kNullInt, true, 2},
                                             {0, 0, false, 2},
                                             {-1, -1, true, 4}}) {
        TConOp op;
        op.Fop_tipo = c.Kind;
        op.Fliq_numero = c.Liquidation;
        TReturnError errors;
        TPaymentRules::Order(errors, &op, nullptr, nullptr, c.NoValueGiven);
        EXPECT_EQ(errors.errorCount(), c.Entries)
            << c.Kind << " " << c.Liquidation << " " << c.NoValueGiven;
    }
    TReturnError missing;
    TPaymentRules::Order<TConOp>(missing, nullptr, nullptr, nullptr, false);
    ASSERT_EQ(missing.errorCount(), 1);
    EXPECT_EQ(missing.Ferror[0].value("message", ""), "O campo Empenho da OP está em branco.");
}

}  // namespace payment_order_rules_tests
