// The pure pieces of the payment frame: the texts it cuts, the dates its rules read and the
// answer it gives with the book-generation request.
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include "domain/document_flow/PaymentFlow.hpp"
#include "domain/document_flow/PaymentRules.hpp"

namespace payment_flow_tests {

TEST(PaymentFlow, FirstCharsCutsCharactersNotBytes) {
    struct TCase {
        const char* Text;
        size_t Chars;
        const char* Cut;
    };
    const TCase cases[] = {
        {"", 3, ""},          {"abc", 2, "ab"},  {"ação", 2, "aç"},
        {"ação", 10, "ação"}, {"€ e ç", 1, "€"}, {"pagamento", 0, ""},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(std::string(c.Text) + " / " + std::to_string(c.Chars));
        EXPECT_EQ(TPaymentFlow::FirstChars(c.Text, c.Chars), c.Cut);
    }
}

TEST(PaymentFlow, TheRulesReadTheMonthAndYearOfADateAndOnlyTheStrictOnesRefuseOne) {
    struct TCase {
        const char* Date;
        bool Strict;
        int Month;
        int Year;
    };
    const TCase cases[] = {
        {"05/03/2024", false, 3, 2024}, {" 31/12/2023 ", true, 12, 2023}, {"", true, 0, 0},
        {"   ", false, 0, 0},           {"31/02/2024", false, 0, 0},      {"amanhã", false, 0, 0},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(std::string(c.Date) + (c.Strict ? " (strict)" : ""));
        const TPaymentRules::TMonthYear date = TPaymentRules::MonthYearOf(c.Date, c.Strict);
        EXPECT_EQ(date.Month, c.Month);
        EXPECT_EQ(date.Year, c.Year);
    }
    try {
        TPaymentRules::MonthYearOf("31/02/2024", true);
        FAIL() << "a date that is none passed the strict rules";
    } catch (const std::invalid_argument& e) {
        EXPECT_STREQ(e.what(), "Data inválida '31/02/2024'");
    }
}

TEST(PaymentFlow, TheAnswerCarriesTheBookRequestOnlyWhenItIsAnObject) {
    const TJson payment{{"id", 7}};
    EXPECT_FALSE(TPaymentFlow::Posted(payment, "").contains("processoContabilizacao"));
    EXPECT_FALSE(TPaymentFlow::Posted(payment, "  ").contains("processoContabilizacao"));
    EXPECT_FALSE(TPaymentFlow::Posted(payment, "[1, 2]").contains("processoContabilizacao"));
    const TJson answer = TPaymentFlow::Posted(payment, "{\"lote\": \"pagamentos\"}");
    EXPECT_EQ(answer.value("id", 0), 7);
    EXPECT_EQ(answer["processoContabilizacao"].value("lote", ""), "pagamentos");
}

}  // namespace payment_flow_tests
