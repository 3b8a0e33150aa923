#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <set>
#include <string>

#include "reports/ReportTags.hpp"

namespace report_tags_tests {

TEST(ReportTagsTest, TagsFindTheirOperationForTheExercise) {
    struct TCase {
        int Tag;
        std::string Exercise;
        std::optional<std::string> Key;  // nullopt: no report
    };
    const std::string pcasp = "TReportPadraoPCASPController.doPrint";
    const TCase cases[] = {
        {1, "2024", std::nullopt},
        {-5, "2024", std::nullopt},
        {431, "2024", std::nullopt},
        {0, "2024", std::nullopt},
        {161, "2024", std::nullopt},
        {4, "2024", "TRelatorioPadraoController.doPrintExtratoBancario"},
        {44, "", "TRelatorioPadraoController.doPrintExtratoBancario"},
        {14, "2024", "TRelBdtController.doPrint"},
        {134, "2024", "TRelBdtController.doPrint"},
        {22, "2014", "TReportRelRazaoController.doPrint"},
        {22, "2015", pcasp},
        {262, "2015", pcasp},
        {262, "2016", "TReportPadraoLRFController.doPrint"},
        {63, "2014", "TReportRelBalOrcController.doPrint"},
        {116, "2014", "TReportRelBalOrcController.doPrint"},
        {159, "2014", "TReportRelBalOrcController.doPrint"},
        {159, "2015", pcasp},
        {66, "2010", "TReportRelBalFinController.doPrint"},
        {67, "2014", "TReportRelBalPatrController.doPrint"},
        {70, "2014", "TReportRelVarPatrController.doPrint"},
        {300, "2024", "TReportPadraoLRFController.doPrint"},  // inside 285 to 329
        {226, "2024", "TspRelChequesOpController.doPrint"},
        {350, "2024", "TselChequesCredorController.doPrint"},
        {430, "x", "TReportRelGerenciaisEmpenhoController.doPrint"},  // no rule: exercise unread
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.Tag) + " " + c.Exercise);
        EXPECT_EQ(FindReportOperationKey(c.Tag, c.Exercise), c.Key);
    }
}

TEST(ReportTagsTest, AnExerciseRuleNeedsAnIntegerExercise) {
    for (const int tag : {22, 63, 262}) {
        try {
            FindReportOperationKey(tag, "20x4");
            ADD_FAILURE() << tag;
        } catch (const std::invalid_argument& e) {
            EXPECT_STREQ(e.what(), "'20x4' não é um valor inteiro válido.");
        }
    }
}

// 389 tags between 2 and 430 have a report, each in one row; the others have none.
TEST(ReportTagsTest, EveryReportTagIsInExactlyOneRow) {
    std::map<int, int> rowsOfTag;
    for (const auto& row : TReportTags::Table()) {
        EXPECT_NE(row.Key.find(".do"), std::string::npos) << row.Key;
        EXPECT_EQ(row.AboveExercise == 0, row.KeyUpTo.empty()) << row.Key;
        for (const auto& range : row.Tags)
            for (int tag = range.First; tag <= range.Last; ++tag) ++rowsOfTag[tag];
    }
    EXPECT_EQ(rowsOfTag.size(), 389u);
    for (const auto& [tag, rows] : rowsOfTag) {
        EXPECT_EQ(rows, 1) << tag;
        EXPECT_TRUE(tag >= 2 && tag <= 430) << tag;
    }
    const std::set<int> none = {33,  35,  60,  61,  85,  86,  100, 107, 132, 137,
                                138, 144, 145, 146, 147, 153, 155, 160, 161, 162,
                                163, 164, 176, 177, 185, 186, 187, 190, 191, 192,
                                193, 196, 197, 199, 214, 281, 343, 357, 359, 396};
    for (const int tag : none) EXPECT_EQ(rowsOfTag.count(tag), 0u) << tag;
}

}  // namespace report_tags_tests
