// The budget reports' value readers and statement builder: what reaches a statement, and the one
// wording of each refusal.
#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "framework/DateTime.hpp"
#include "reports/budget/BudgetStatement.hpp"
#include "reports/budget/BudgetValues.hpp"

namespace {

// Gives the message of the std::invalid_argument that ARead throws, so a test can compare the
// whole wording. A reader that accepts its value yields "(aceito)", which matches no expected
// message and makes the comparison fail. An exception of another type passes through and fails the
// test.
std::string Refusal(const std::function<void()>& ARead) {
    try {
        ARead();
    } catch (const std::invalid_argument& e) {
        return e.what();
    }
    return "(aceito)";
}

TEST(BudgetValuesTest, CodesArePaddedDigitsOnly) {
    // Width is a minimum: " 15 " at width 3 is trimmed and padded to "015", while "12345" at width
    // 2 keeps its five digits. A null Read marks a text to be refused.
    const struct {
        const char* Text;
        size_t Width;
        const char* Read;
    } cases[] = {{"2", 2, "02"},        {" 15 ", 3, "015"}, {"0001", 4, "0001"},
                 {"12345", 2, "12345"}, {"x", 2, nullptr},  {"1'", 2, nullptr},
                 {"", 2, nullptr},      {"-1", 2, nullptr}, {"1 2", 3, nullptr}};
    for (const auto& c : cases) {
        if (c.Read)
            EXPECT_EQ(TBudgetValues::Code("orgao1", c.Text, c.Width), c.Read) << c.Text;
        else
            EXPECT_EQ(Refusal([&] { TBudgetValues::Code("orgao1", c.Text, c.Width); }),
                      std::string("Valor inválido para orgao1: '") + c.Text + "'");
    }
}

TEST(BudgetValuesTest, IntegersAndChoices) {
    EXPECT_EQ(TBudgetValues::Integer("desdobramento1", " 7 "), 7);
    EXPECT_EQ(TBudgetValues::Integer("desdobramento2", "999999999"), 999999999);
    // The last text is all digits but too large for a 32-bit int, so it must be refused and not
    // wrapped.
    for (const char* text : {"7a", "1 or 1=1", "", "99999999999"})
        EXPECT_EQ(Refusal([&] { TBudgetValues::Integer("desdobramento1", text); }),
                  std::string("Valor inválido para desdobramento1: '") + text + "'");
    EXPECT_EQ(TBudgetValues::OneOf("sintetico", 1, {0, 1}), 1);
    EXPECT_EQ(Refusal([] {
                  TBudgetValues::OneOf("sintetico", 2, {0, 1});
              }),
              "Valor inválido para sintetico: '2'");
}

TEST(BudgetValuesTest, EntityListsAndReportEntities) {
    EXPECT_EQ(TBudgetValues::Entities(" 1, 3 "), (std::vector<int>{1, 3}));
    EXPECT_EQ(TBudgetValues::Delimited({1, 3}), ",1,3,");
    // One bad or empty item refuses the whole list; no shorter list is made from the good ones.
    for (const char* list : {"1;2", "1,,2", "1,", "-1", "1,a", ""})
        EXPECT_EQ(Refusal([&] { TBudgetValues::Entities(list); }),
                  std::string("Lista de entidades inválida: ") + list);
    // The filter's list counts only when consolidated; blank, it is the header entity.
    EXPECT_EQ(TBudgetValues::ReportEntities("2,3", 0, 1), (std::vector<int>{1}));
    EXPECT_EQ(TBudgetValues::ReportEntities(" ", 1, 1), (std::vector<int>{1}));
    EXPECT_EQ(TBudgetValues::ReportEntities("2,3", 1, 1), (std::vector<int>{2, 3}));
}

TEST(BudgetValuesTest, Dates) {
    // Blank means no date, a null value; it is not refused.
    EXPECT_TRUE(TBudgetValues::Date("  ").IsNull());
    EXPECT_EQ(FormatDateTime("yyyy-mm-dd", TBudgetValues::Date("05/02/2024").AsDateTime()),
              "2024-02-05");
    // The first text has the right shape but names a day February lacks.
    for (const char* text : {"31/02/2024", "2024-02-05", "05/02/2024'"})
        EXPECT_EQ(Refusal([&] { TBudgetValues::Date(text); }),
                  std::string("Data inválida '") + text + "'");
}

// Every value is a parameter: the text holds markers and fixed fragments only.
TEST(BudgetStatementTest, CallsAndListsBindEveryValue) {
    TBudgetStatement s;
    // Call and List draw markers from one counter, so the order of the calls sets the numbers:
    // three arguments take P1 to P3, then the list takes P4 and P5. The empty list takes no marker
    // and gives NULL, which keeps the IN valid and matches no row.
    const std::string call = s.Call("PROC", {2024, "O'Brien", TFieldValue()});
    const std::string list = s.List({1, 2});
    s << "SELECT * FROM " + call + " WHERE X IN (" + list + ") AND Y IN (" + s.List({}) + ")";
    EXPECT_EQ(s.Sql(), "SELECT * FROM PROC(:P1, :P2, :P3) WHERE X IN (:P4, :P5) AND Y IN (NULL)");
    ASSERT_EQ(s.Parameters().size(), 5u);
    EXPECT_EQ(s.Parameters()[1].second.AsString(), "O'Brien");
    EXPECT_TRUE(s.Parameters()[2].second.IsNull());
    EXPECT_EQ(s.Parameters()[4].second.AsInteger(), 2);
}

}  // namespace
