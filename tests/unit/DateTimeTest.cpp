#include <gtest/gtest.h>

#include "framework/DateTime.hpp"

namespace date_time_tests {

TEST(DateTimeTest, EncodesAndDecodesTheDayCount) {
    struct Case {
        int y, m, d, h, n, s, z;
        double value;
    };
    const Case cases[] = {
        {1899, 12, 30, 0, 0, 0, 0, 0.0},       {1900, 1, 1, 0, 0, 0, 0, 2.0},
        {2024, 2, 29, 12, 0, 0, 0, 45351.5},   {1899, 12, 29, 6, 0, 0, 0, -1.25},
        {2026, 12, 15, 23, 59, 59, 999, 0},  // value checked by the round trip only
    };
    for (const auto& c : cases) {
        const TDateTime value = TDateTime::Encode(c.y, c.m, c.d, c.h, c.n, c.s, c.z);
        if (c.value != 0 || (c.y == 1899 && c.d == 30)) {
            EXPECT_DOUBLE_EQ(value.Value, c.value);
        }
        const auto p = value.Decode();
        EXPECT_EQ((std::vector<int>{p.Year, p.Month, p.Day, p.Hour, p.Minute, p.Second, p.Millisecond}),
                  (std::vector<int>{c.y, c.m, c.d, c.h, c.n, c.s, c.z}));
    }
    EXPECT_FALSE(TDateTime::TryEncode(2023, 2, 29));
    EXPECT_FALSE(TDateTime::TryEncode(2024, 13, 1));
    EXPECT_EQ(TDateTime::Encode(2024, 12, 15).DayOfWeek(), 1);  // a Sunday
    EXPECT_EQ(IncMonth(TDateTime::Encode(2024, 1, 31), 1), TDateTime::Encode(2024, 2, 29));
    EXPECT_EQ(IncMonth(TDateTime::Encode(2024, 1, 31), -2), TDateTime::Encode(2023, 11, 30));
}

TEST(DateTimeTest, FormatsAndParsesPtBrTexts) {
    const TDateTime moment = TDateTime::Encode(2025, 1, 5, 9, 7, 3, 17);
    struct Format {
        const char* format;
        const char* text;
    };
    const Format formats[] = {
        {"dd/mm/yyyy", "05/01/2025"},   {"d/m/yy", "5/1/25"},
        {"hh:nn:ss:zzz", "09:07:03:017"}, {"hh:mm", "09:07"},
        {"ddmmyyyy", "05012025"},      {"YYYYMMDD", "20250105"},
        {"dd 'de' mmmm 'de' yyyy", "05 de Janeiro de 2025"},
        {"mm/dd/yyyy", "01/05/2025"},
    };
    for (const auto& f : formats) EXPECT_EQ(FormatDateTime(f.format, moment), f.text) << f.format;

    struct Parse {
        const char* text;
        bool valid;
        int y = 0, m = 0, d = 0, h = 0, n = 0, s = 0;
    };
    const Parse parses[] = {
        {"05/01/2025", true, 2025, 1, 5, 0, 0, 0},  {"5/1/25", true, 2025, 1, 5, 0, 0, 0},
        {"31/12/1999 23:59:58", true, 1999, 12, 31, 23, 59, 58},
        {"15/12/2026 08:30", true, 2026, 12, 15, 8, 30, 0},
        {"12/13/2024", false},  {"1/1/2024x", false}, {"__/__/____", false},
        {"  /  /    ", false},  {"", false},          {"29/02/2023", false},
        {"01/01/2024 25:00", false},
    };
    for (const auto& c : parses) {
        auto value = TryStrToDateTime(c.text);
        ASSERT_EQ(value.has_value(), c.valid) << c.text;
        if (!value) continue;
        const auto p = value->Decode();
        EXPECT_EQ((std::vector<int>{p.Year, p.Month, p.Day, p.Hour, p.Minute, p.Second}),
                  (std::vector<int>{c.y, c.m, c.d, c.h, c.n, c.s}))
            << c.text;
    }
}

}  // namespace date_time_tests
