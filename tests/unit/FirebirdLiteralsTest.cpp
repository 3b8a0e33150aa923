#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <stdexcept>

#include "framework/FirebirdLiterals.hpp"
#include "support/Failures.hpp"

namespace firebird_literals_tests {

using namespace TLibFunctions;

using test_failures::FailureOf;

TEST(FirebirdLiteralsTest, WritesDatesMonthFirst) {
    const TDateTime moment = TDateTime::Encode(2024, 3, 5, 14, 7, 9);
    EXPECT_EQ(DateToFBDate(moment), "'03/05/2024'");
    EXPECT_EQ(DateToFBDate(moment, true), "'03/05/2024 14:07:09'");

    struct Unix {
        int64_t seconds;
        const char* expected;
    };
    const Unix times[] = {
        {0, "'01/01/1970 00:00:00'"},
        {86399, "'01/01/1970 23:59:59'"},
        {-1, "'12/31/1969 23:59:59'"},
        {1709647629, "'03/05/2024 14:07:09'"},
    };
    for (const auto& t : times) EXPECT_EQ(DateToFBDate(t.seconds, true), t.expected) << t.seconds;

    struct Text {
        const char* text;
        bool withTime;
        const char* expected;
    };
    const Text texts[] = {
        {"05/03/2024", false, "'03/05/2024'"},
        {" 05/03/2024 14:07:09 ", true, "'03/05/2024 14:07:09'"},
        {"05/03/2024", true, "'03/05/2024 00:00:00'"},
        {"0", false, "'01/01/1970'"},
        {"", false, "null"},
        {"   ", true, "null"},
        {"abc", false, ""},
        {"31/02/2024", false, ""},
    };
    for (const auto& t : texts)
        EXPECT_EQ(DateToFBDate(t.text, t.withTime, false), t.expected) << t.text;

    EXPECT_EQ(FailureOf([] { DateToFBDate("abc"); }), "Data inválida 'abc'");
    EXPECT_EQ(FailureOf([] { DateToFBDate("05/03/2024'; --", false, true); }),
              "Data inválida '05/03/2024'; --'");
}

TEST(FirebirdLiteralsTest, WritesTimesWithTheirBlank) {
    EXPECT_EQ(TimeToFBTime(TDateTime::Encode(2024, 3, 5, 14, 7, 9)), "' 14:07:09'");
    EXPECT_EQ(TimeToFBTime("14:07"), "' 14:07:00'");
    EXPECT_EQ(TimeToFBTime("05/03/2024 08:30:15"), "' 08:30:15'");
    EXPECT_EQ(TimeToFBTime(" "), "null");
    EXPECT_EQ(FailureOf([] { TimeToFBTime("25:00"); }), "Hora inválida '25:00'");
}

TEST(FirebirdLiteralsTest, QuotesTextsAndIntegers) {
    struct Case {
        const char* value;
        const char* fallback;
        const char* expected;
    };
    const Case cases[] = {
        {"  O'Brien  ", "", "'O''Brien'"},
        {"-987654321", "", "null"},
        {" -987654321 ", " pad'r ", "'pad''r'"},
        {"", "x", "'x'"},
        {" ", " ", "null"},
        {"-9876543210", "", "'-9876543210'"},
        {"ação", "", "'ação'"},
        {"'; DROP TABLE X; --", "", "'''; DROP TABLE X; --'"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(StringToFBValue(c.value, c.fallback), c.expected) << c.value;

    struct Int {
        int64_t value;
        bool nullForZero;
        const char* expected;
    };
    const Int ints[] = {
        {5, true, "5"},   {0, true, "Null"},
        {0, false, "0"},  {-987654321, true, "Null"},
        {-3, false, "0"}, {9876543210, true, "9876543210"},
    };
    for (const auto& c : ints) EXPECT_EQ(IntToFBValue(c.value, c.nullForZero), c.expected);
}

TEST(FirebirdLiteralsTest, WritesMoney) {
    struct Case {
        double value;
        const char* expected;
    };
    const Case cases[] = {
        {1234.5, "1234.50"},
        {7, "7.00"},
        {1234.567, "1234.567"},
        {-0.25, "-0.25"},
        {0, "0.00"},
        {0.1 + 0.2, "0.30"},
        {1.005, "1.005"},
        {1234567.89, "1234567.89"},
        {0.00001, "0.00"},
        {1.99999, "2.00"},
        {-7.1, "-7.10"},
        {12.34567, "12.34567"},
        {1e15, "1000000000000000.00"},
    };
    for (const auto& c : cases) EXPECT_EQ(CurToFBCur(c.value), c.expected) << c.value;
    EXPECT_THROW(CurToFBCur(std::numeric_limits<double>::quiet_NaN()), std::invalid_argument);

    EXPECT_EQ(CurToFBCurStr(" 1.234,56 "), "1234.56");
    EXPECT_EQ(CurToFBCurStr("-0,5"), "-0.5");
    EXPECT_EQ(FailureOf([] { CurToFBCurStr("  "); }), "O Valor não pode ser vazio");
    // The literal goes into SQL unquoted: nothing but a number passes.
    for (const char* text : {"1;drop table x", "1,2,3", "abc", "-", "1 2"})
        EXPECT_EQ(FailureOf([&] { CurToFBCurStr(text); }),
                  std::string("Valor inválido '") + text + "'");
}

TEST(FirebirdLiteralsTest, PicksValues) {
    static_assert(std::is_same_v<decltype(IIF(true, "a", std::string("b"))), std::string>);
    static_assert(std::is_same_v<decltype(IIF(true, 1, 2.5)), double>);
    EXPECT_EQ(IIF(true, "a", std::string("b")), "a");
    EXPECT_EQ(IIF(false, 1, 2.5), 2.5);

    struct Case {
        TJson value, fallback, expected;
    };
    const Case cases[] = {
        {nullptr, 5, 5},
        {"", "x", "x"},
        {"  ", 0, 0},
        {"12", 0, 12},
        {"-987654321", 0, -987654321},
        {"12,5", 0.0, 12.5},
        {7, "", "7"},
        {2.5, "", "2,5"},
        {true, "", "True"},
        {"abc", "", "abc"},
        {1, false, true},
        {"false", true, false},
        {3.5, 0, 4},
        {2.5, 0, 2},  // half to even, as the platform rounds
        {"x", nullptr, "x"},
    };
    for (const auto& c : cases) {
        const TJson result = Coalesce(c.value, c.fallback);
        EXPECT_EQ(result, c.expected) << c.value << " " << c.fallback;
        EXPECT_EQ(result.type(), c.expected.type()) << c.value << " " << c.fallback;
    }
    EXPECT_THROW(Coalesce("abc", 0), std::invalid_argument);
    EXPECT_THROW(Coalesce("1.5", 0.0), std::invalid_argument);  // "." is no pt-BR decimal point

    EXPECT_EQ(Coalesce({nullptr, "", " ", 0, 1}), 0);
    EXPECT_EQ(Coalesce(std::vector<TJson>{}), nullptr);
    EXPECT_EQ(Coalesce({nullptr, " "}), nullptr);
}

TEST(FirebirdLiteralsTest, RoundsAndCutsDecimals) {
    struct Cut {
        double value;
        int decimals;
        double expected;
    };
    const Cut cuts[] = {
        {2.999, 2, 2.99},    {2.99999999, 2, 3.0}, {-2.999, 2, -2.99},      {1.005, 2, 1.0},
        {0.1 + 0.2, 1, 0.3}, {5.6789, 0, 5.0},     {1.23456789, 4, 1.2345},
    };
    for (const auto& c : cuts)
        EXPECT_EQ(TotalSemArredondar(c.value, c.decimals), c.expected) << c.value;

    struct Round {
        double value, expected;
    };
    const Round rounds[] = {
        {1.005, 1.01},
        {0.005, 0.01},
        {2.675, 2.68},
        {-1.005, -1.01},
        {1.004, 1.0},
        {0.125, 0.13},
        {1234567.895, 1234567.9},
        {0.00499999999999999, 0.01},  // 14 significant digits first, as the platform does
        {0.0049999999999999, 0.0},
    };
    for (const auto& c : rounds) EXPECT_EQ(Arredondar(c.value), c.expected) << c.value;
}

TEST(FirebirdLiteralsTest, BuildsConditionsFromLists) {
    struct Case {
        const char* list;
        const char* expected;
    };
    const Case cases[] = {
        {"1,3-5;8", "(F BETWEEN 3 AND 5 OR F IN (1,8))"},
        {"7", "(F IN (7))"},
        {"5-3", "(F BETWEEN 3 AND 5)"},
        {" 1--4 ", "(F BETWEEN 1 AND 4)"},
        {"2-4,6-9", "(F BETWEEN 2 AND 4 OR F BETWEEN 6 AND 9)"},
        {"9-2-12", "(F BETWEEN 2 AND 12)"},
        {"0-5", ""},
        {"5-0", ""},
        {"1 2, a3", "(F IN (12,3))"},
        {"1;drop table x", "(F IN (1))"},
        {"", ""},
        {" , ; ", ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(FormataStringSqlIntervalo("F", c.list), c.expected) << c.list;

    EXPECT_EQ(FailureOf([] { FormataStringSqlIntervalo("F", "1,4-"); }), "Intervalo inválido '4-'");
    EXPECT_EQ(FailureOf([] { FormataStringSqlIntervalo("F", "-5"); }), "Intervalo inválido '-5'");
}

TEST(FirebirdLiteralsTest, ReadsJsonDates) {
    EXPECT_EQ(JSONDate_To_Datetime("2024-03-05T14:07:09.123Z"),
              TDateTime::Encode(2024, 3, 5, 14, 7, 9));
    for (const char* text : {"2024-03-05", "2024-13-05T00:00:00", "abcd-ef-ghT00:00:00", ""}) {
        const double now = TDateTime::Now().Value;
        EXPECT_NEAR(JSONDate_To_Datetime(text).Value, now, 2.0 / 86400) << text;
    }
}

}  // namespace firebird_literals_tests
