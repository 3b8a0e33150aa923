/*
 * Fixes the behaviour of TReportValue, the value that report expressions calculate with, from
 * reading a number or database field through arithmetic and comparison to the formatted text. Kind
 * and text are often checked together, because the text also reveals how many decimals a result
 * carries. Integers and decimals stay exact until a result cannot be held that way and becomes a
 * Float. Patterns are written with a decimal point, while results show a decimal comma.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>

#include "reports/engine/ReportValue.hpp"

namespace report_value_tests {

using V = TReportValue;
using K = TReportValue::TKind;

// The kind follows from the text: "2" is an Integer, "10,00" a Decimal with two places. Text that
// is not a number would give Null.
V N(const char* text) {
    return V::ParseNumber(text);
}

TEST(ReportValueTest, ArithmeticStaysExactForIntegersAndDecimals) {
    struct Case {
        V a;
        char op;
        V b;
        K kind;
        const char* text;
    };
    const int64_t max = std::numeric_limits<int64_t>::max();
    // A product adds the decimal places of its factors (1 + 2 = 3 for 0,5 * 0,25), and a sum keeps
    // the larger number of places. Division stays exact when the quotient ends, as 10,00 / 4 does,
    // and turns to Float for 1 / 3. Null counts as zero beside a number but vanishes beside a
    // text. Plus joins texts, while times reads them as numbers. Div cuts toward zero and Mod
    // takes the sign of the dividend: -3 * 2 - 1 = -7.
    const Case cases[] = {
        {N("0.1"), '+', N("0.2"), K::Decimal, "0,3"},
        {N("10,00"), '-', N("0,01"), K::Decimal, "9,99"},
        {N("1,50"), '*', N("2"), K::Decimal, "3,00"},
        {N("0,5"), '*', N("0,25"), K::Decimal, "0,125"},
        // The product's 19 decimals are rounded to 18, half away from zero.
        {V::Decimal(15, 10), '*', V::Decimal(1, 9), K::Decimal, "0,000000000000000002"},
        {N("6"), '/', N("3"), K::Integer, "2"},
        {N("7"), '/', N("2"), K::Decimal, "3,5"},
        {N("10,00"), '/', N("4"), K::Decimal, "2,50"},
        {N("1"), '/', N("8"), K::Decimal, "0,125"},
        {N("1"), '/', N("3"), K::Float, "0,3333333333333333"},
        {V::Float(0.5), '+', N("1"), K::Float, "1,5"},
        {V::Integer(max), '+', V::Integer(1), K::Float, "9223372036854775808"},
        {V::Decimal(max, 2), '*', V::Integer(10), K::Float, "922337203685477632"},
        {V::Null(), '+', V::Integer(5), K::Integer, "5"},
        {V::Null(), '*', V::Integer(5), K::Integer, "0"},
        {V::Text("Ano "), '+', V::Integer(2024), K::Text, "Ano 2024"},
        {V::Text("R$ "), '+', N("1,50"), K::Text, "R$ 1,50"},
        {V::Null(), '+', V::Text("a"), K::Text, "a"},
        {V::Text("3"), '*', V::Integer(2), K::Integer, "6"},
        {N("-7"), 'd', N("2"), K::Integer, "-3"},
        {N("-7"), 'm', N("2"), K::Integer, "-1"},
        {N("7,9"), 'd', N("2"), K::Integer, "3"},
    };
    for (const auto& c : cases) {
        V r;
        switch (c.op) {
            case '+':
                r = c.a + c.b;
                break;
            case '-':
                r = c.a - c.b;
                break;
            case '*':
                r = c.a * c.b;
                break;
            case '/':
                r = c.a / c.b;
                break;
            case 'd':
                r = V::Div(c.a, c.b);
                break;
            default:
                r = V::Mod(c.a, c.b);
                break;
        }
        EXPECT_EQ(r.Kind(), c.kind) << c.a.AsText() << c.op << c.b.AsText();
        EXPECT_EQ(r.AsText(), c.text) << c.a.AsText() << c.op << c.b.AsText();
    }
    EXPECT_EQ((-N("2,50")).AsText(), "-2,50");
    // The smallest int64 has no positive counterpart in 64 bits, so negating it must leave the
    // Integer kind.
    EXPECT_EQ((-V::Integer(std::numeric_limits<int64_t>::min())).Kind(), K::Float);
}

TEST(ReportValueTest, AThousandCentsAddUpToExactlyTenReais) {
    V total = V::Integer(0);
    // The first addition turns the Integer into a Decimal with two places. Adding 0.01 a thousand
    // times as a double would drift away from ten.
    for (int i = 0; i < 1000; ++i) total = total + V::Decimal(1, 2);
    EXPECT_EQ(total.Kind(), K::Decimal);
    EXPECT_EQ(total.AsText(), "10,00");
    EXPECT_EQ(V::Compare(total, V::Integer(10)), 0);
}

TEST(ReportValueTest, DivisionByZeroIsAnError) {
    // Null and a text that is not a number count as zero, so dividing by them raises the same
    // error.
    for (const V& zero : {V::Integer(0), N("0,00"), V::Float(0), V::Null(), V::Text("x")}) {
        try {
            (void)(V::Integer(1) / zero);
            ADD_FAILURE() << zero.AsText();
        } catch (const TReportError& e) {
            EXPECT_STREQ(e.what(), "Divisão por zero");
        }
    }
    EXPECT_THROW(V::Div(V::Integer(1), V::Integer(0)), TReportError);
    EXPECT_THROW(V::Mod(V::Integer(1), N("0,5")), TReportError);  // integer part 0
}

TEST(ReportValueTest, ComparesByKind) {
    const V date1 = V::Date(TDateTime::Encode(2024, 3, 5));
    const V date2 = V::Date(TDateTime::Encode(2024, 3, 6));
    struct Case {
        V a, b;
        int expected;
    };
    // Null sorts below everything else here, even -5, and is not treated as zero as it is in
    // arithmetic. Decimals compare by value whatever their places. A text beside a number is
    // compared as text, so "10" comes before 9, but beside a date it is read as a date.
    const Case cases[] = {
        {N("0,30"), N("0.3"), 0},
        {N("0,30"), V::Float(0.3), 0},
        {V::Decimal(1, 18), V::Integer(0), 1},
        {V::Integer(2), V::Float(1.5), 1},
        {V::Null(), V::Null(), 0},
        {V::Null(), V::Integer(-5), -1},
        {V::Text(""), V::Null(), 1},
        {V::Text("abc"), V::Text("abd"), -1},
        {V::Text("a"), V::Text("B"), 1},  // byte-wise: "B" < "a"
        {V::Boolean(false), V::Boolean(true), -1},
        {date1, date2, -1},
        {date2, V::Text("06/03/2024"), 0},
        {V::Text("10"), V::Integer(9), -1},  // "10" < "9" as texts
        {V::Text("1,50"), N("1.50"), 0},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(V::Compare(c.a, c.b), c.expected) << c.a.AsText() << " ? " << c.b.AsText();
        // Swapping the operands must flip the sign, which sorting relies on.
        EXPECT_EQ(V::Compare(c.b, c.a), -c.expected) << c.b.AsText() << " ? " << c.a.AsText();
    }
}

TEST(ReportValueTest, TakesTheKindOfTheField) {
    const TDateTime day = TDateTime::Encode(2024, 3, 5);
    const TDateTime moment = TDateTime::Encode(2024, 3, 5, 14, 30);
    struct Case {
        TFieldValue value;
        TFieldType type;
        int size;
        K kind;
        // A std::string, so that the blob's zero byte does not end the expected text; the explicit
        // length 6 below serves the same purpose.
        std::string text;
    };
    // For the BCD and currency fields the size is the number of decimals: 1234.5 with size 2
    // becomes 1234,50, and 0.1 with size 4 becomes 0,1000. Null wins over the field type.
    const Case cases[] = {
        {1234.5, TFieldType::ftFMTBcd, 2, K::Decimal, "1234,50"},
        {0.1, TFieldType::ftBCD, 4, K::Decimal, "0,1000"},
        {1234567890123.45, TFieldType::ftFMTBcd, 2, K::Decimal, "1234567890123,45"},
        {-0.07, TFieldType::ftCurrency, 2, K::Decimal, "-0,07"},
        {"12,5", TFieldType::ftFMTBcd, 2, K::Decimal, "12,50"},
        {42, TFieldType::ftInteger, 0, K::Integer, "42"},
        {int64_t{9000000000}, TFieldType::ftLargeint, 0, K::Integer, "9000000000"},
        {7, TFieldType::ftSmallint, 0, K::Integer, "7"},
        {0.5, TFieldType::ftFloat, 0, K::Float, "0,5"},
        {day, TFieldType::ftDate, 0, K::Date, "05/03/2024"},
        {moment, TFieldType::ftTimeStamp, 0, K::Date, "05/03/2024 14:30:00"},
        {true, TFieldType::ftBoolean, 0, K::Boolean, "True"},
        {"João", TFieldType::ftString, 60, K::Text, "João"},
        {std::string("\x89PNG\0\x01", 6), TFieldType::ftBlob, 0, K::Text,
         std::string("\x89PNG\0\x01", 6)},
        {nullptr, TFieldType::ftFMTBcd, 2, K::Null, ""},
        {nullptr, TFieldType::ftString, 10, K::Null, ""},
    };
    for (const auto& c : cases) {
        const V v = V::FromField(c.value, TFieldDef{"F", c.type, c.size, false});
        EXPECT_EQ(v.Kind(), c.kind) << FieldTypeName(c.type) << " " << c.text;
        EXPECT_EQ(v.AsText(), c.text) << FieldTypeName(c.type);
    }
    // Without a field definition the held type decides, so a double stays a Float instead of
    // becoming a Decimal.
    EXPECT_EQ(V::FromVariant(TFieldValue(2.5)).Kind(), K::Float);
    EXPECT_EQ(V::FromVariant(TFieldValue(3)).Kind(), K::Integer);
    EXPECT_EQ(V::FromVariant(TFieldValue("x")).Kind(), K::Text);
    EXPECT_TRUE(V::FromVariant(TFieldValue()).IsNull());
}

TEST(ReportValueTest, ReadsNumbersFromTexts) {
    struct Case {
        const char* text;
        K kind;
        const char* shown;
    };
    // A lone comma or dot is the decimal mark. Dots before a comma separate thousands and must
    // leave groups of three, so 1.234,56 is read and 1.23,4 is refused. Unreadable text gives
    // Null, not zero, and a number too large for 64 bits becomes a Float.
    const Case cases[] = {
        {"12,50", K::Decimal, "12,50"},
        {"12.50", K::Decimal, "12,50"},
        {"-3", K::Integer, "-3"},
        {" 7 ", K::Integer, "7"},
        {"+0,5", K::Decimal, "0,5"},
        {",25", K::Decimal, "0,25"},
        {"1.234,56", K::Decimal, "1234,56"},
        {"1.234.567,8", K::Decimal, "1234567,8"},
        {"abc", K::Null, ""},
        {"", K::Null, ""},
        {"1,2,3", K::Null, ""},
        {"12a", K::Null, ""},
        {"1.23,4", K::Null, ""},
        {"-", K::Null, ""},
        {"99999999999999999999", K::Float, "1e+20"},
    };
    for (const auto& c : cases) {
        const V v = V::ParseNumber(c.text);
        EXPECT_EQ(v.Kind(), c.kind) << c.text;
        EXPECT_EQ(v.AsText(), c.shown) << c.text;
    }
}

TEST(ReportValueTest, ConvertsBetweenKinds) {
    // The fraction is cut off, not rounded, so -2,75 gives -2.
    EXPECT_EQ(N("-2,75").AsInteger(), -2);
    EXPECT_EQ(V::Float(2.9).AsInteger(), 2);
    EXPECT_EQ(V::Text("abc").AsInteger(), 0);
    EXPECT_EQ(V::Text("12,5").AsFloat(), 12.5);
    // 12.5 has an exact binary form and can be compared directly; 0.1 has none, hence the tolerant
    // check.
    EXPECT_DOUBLE_EQ(N("0,1").AsFloat(), 0.1);
    EXPECT_TRUE(V::Text("true").AsBoolean());
    // A numeric text is judged by its value, so "0,00" is false although it is not empty.
    EXPECT_FALSE(V::Text("0,00").AsBoolean());
    EXPECT_TRUE(N("0,01").AsBoolean());
    EXPECT_EQ(V::Text("05/03/2024 10:15").AsDate(), TDateTime::Encode(2024, 3, 5, 10, 15));
    EXPECT_TRUE(V::Text("ontem").AsDate().IsEmpty());
    EXPECT_EQ(V::Boolean(false).AsText(), "False");
    EXPECT_EQ(V::Decimal(-5, 3).AsText(), "-0,005");
    EXPECT_EQ(V::Float(1e-7).AsText(), "1e-07");
}

TEST(ReportValueTest, FormatsNumbersInPortugueseExactly) {
    struct Case {
        V value;
        const char* pattern;
        const char* expected;
    };
    // Halves round away from zero: 2.5 gives 3 and -2.5 gives -3. A second section after the
    // semicolon replaces the minus sign, and a negative that rounds to zero loses its sign. The
    // 18-digit decimals exceed what a double holds exactly, so they show that formatting works on
    // the digits. Null stays blank instead of printing 0,00.
    const Case cases[] = {
        {N("1234,5"), "#,##0.00", "1.234,50"},
        {N("1,2345"), "0.000", "1,235"},
        {V::Float(1.2345), "0.000", "1,235"},
        {N("1234,5"), "#,##0", "1.235"},
        {N("-1234,5"), "#,##0.00;(#,##0.00)", "(1.234,50)"},
        {N("1234,5"), "#,##0.00;(#,##0.00)", "1.234,50"},
        {N("-1234,5"), "#,##0.00", "-1.234,50"},
        {N("-0,004"), "0.00", "0,00"},
        {V::Float(1.005), "0.00", "1,01"},  // as written, although the double lies below
        {V::Float(2.5), "0", "3"},
        {V::Float(-2.5), "0", "-3"},
        {V::Float(0.125), "0.00", "0,13"},
        {V::Integer(1234567), "#,##0.00", "1.234.567,00"},
        {V::Integer(0), "#,##0.00", "0,00"},
        {V::Decimal(999999999999999999, 2), "#,##0.00", "9.999.999.999.999.999,99"},
        {V::Decimal(999999999999999999, 2), "#,##0.0", "10.000.000.000.000.000,0"},
        {N("1234,5"), "R$ #,##0.00", "R$ 1.234,50"},
        {N("12,5"), "0.00 'kg'", "12,50 kg"},
        {N("0,5"), "0.##", "0,5"},
        {N("3"), "0.##", "3"},
        {V::Text("abc"), "#,##0.00", "abc"},
        {V::Null(), "#,##0.00", ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(FormatReportValue(c.value, {TReportFormat::TKindOfFormat::Number, c.pattern}),
                  c.expected)
            << c.value.AsText() << " " << c.pattern;
}

TEST(ReportValueTest, FormatsDatesAndTellsTheDecimals) {
    const V day = V::Date(TDateTime::Encode(2024, 3, 5, 14, 30));
    const auto date = [](const char* pattern) {
        return TReportFormat{TReportFormat::TKindOfFormat::Date, pattern};
    };
    EXPECT_EQ(FormatReportValue(day, date("dd/mm/yyyy")), "05/03/2024");
    EXPECT_EQ(FormatReportValue(day, date("mmmm 'de' yyyy")), "Março de 2024");
    // After hh, mm means minutes: the same moment gives 30 here and 03 in dd/mm/yyyy.
    EXPECT_EQ(FormatReportValue(day, date("hh:mm")), "14:30");
    EXPECT_EQ(FormatReportValue(V::Text("01/02/2023"), date("yyyy")), "2023");
    // A text that cannot be read as a date is returned unchanged.
    EXPECT_EQ(FormatReportValue(V::Text("sem data"), date("yyyy")), "sem data");
    EXPECT_EQ(FormatReportValue(V::Null(), date("dd/mm/yyyy")), "");
    EXPECT_EQ(FormatReportValue(day, {}), "05/03/2024 14:30:00");
    EXPECT_EQ(FormatReportValue(N("2,50"), {TReportFormat::TKindOfFormat::None, ""}), "2,50");

    const auto number = [](const char* pattern) {
        return TReportFormat{TReportFormat::TKindOfFormat::Number, pattern};
    };
    // Optional # places count as well, so 0.0# gives 2, and the places of a negative section are
    // not added. The result -1 tells a format without a number pattern from one with zero
    // decimals.
    EXPECT_EQ(FormatDecimals(number("#,##0.00")), 2);
    EXPECT_EQ(FormatDecimals(number("#,##0")), 0);
    EXPECT_EQ(FormatDecimals(number("#,##0.000;(#,##0.000)")), 3);
    EXPECT_EQ(FormatDecimals(number("0.0#")), 2);
    EXPECT_EQ(FormatDecimals(date("dd/mm/yyyy")), -1);
    EXPECT_EQ(FormatDecimals({}), -1);
}

}  // namespace report_value_tests
