/*
 * Checks that a report tag and an exercise lead to the right registered print, and that the
 * registrations agree with the documented list of tags. The first two tests look tags up through
 * TReportOperations::Find, which reads the exercise when a tag's registration depends on it. The
 * last test expands registrations and documentation into single tags and compares them in both
 * directions. Each test registers the operations itself, so it can run alone; the span counts
 * require that repeating the call adds nothing.
 */
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>

#include "reports/ReportTags.hpp"
#include "reports/engine/ReportOperations.hpp"
#include "server/RegisterRouters.hpp"

namespace report_tags_tests {

// A print told apart by the file its tags are written in and the first of its tags.
std::string PrintOf(int ATag, const std::string& AExercise) {
    const TReportRegistration* print = TReportOperations::Find(ATag, AExercise);
    if (!print)
        return "";
    const std::string file = print->Tags.Where().file_name();
    // Without a slash rfind gives npos, and npos + 1 wraps to 0, so the whole name is kept.
    return file.substr(file.rfind('/') + 1) + " " + std::to_string(print->Tags.All().front());
}

TEST(ReportTagsTest, TagsFindTheirOperationForTheExercise) {
    TRegisterRouters::RegisterReportOperations();
    struct TCase {
        int Tag;
        std::string Exercise;
        std::string Print;  // "": no report
    };
    const std::string pcasp = "PcaspReports.cpp 255";
    const std::string lrf = "LrfAnnexPrints.cpp 26";
    // The year of a split still belongs to the earlier print: tag 262 finds the Pcasp print in
    // 2015 and the Lrf one in 2016. Tag 44 is found with an empty exercise because it has no rule
    // to check.
    const TCase cases[] = {
        {1, "2024", ""},
        {-5, "2024", ""},
        {431, "2024", ""},
        {0, "2024", ""},
        {161, "2024", ""},
        {4, "2024", "RelatorioPadraoController.cpp 4"},
        {44, "", "RelatorioPadraoController.cpp 4"},
        {14, "2024", "RelBdtController.cpp 14"},
        {134, "2024", "RelBdtController.cpp 14"},
        {22, "2014", "PcaspReports.cpp 22"},
        {22, "2015", pcasp},
        {262, "2015", pcasp},
        {262, "2016", lrf},
        {63, "2014", "BudgetLawReports.cpp 63"},
        {116, "2014", "BudgetLawReports.cpp 63"},
        {159, "2014", "BudgetLawReports.cpp 63"},
        {159, "2015", pcasp},
        {66, "2010", "BudgetLawReports.cpp 66"},
        {67, "2014", "BudgetLawReports.cpp 67"},
        {70, "2014", "BudgetLawReports.cpp 70"},
        {300, "2024", lrf},  // inside 285 to 329
        {213, "2024", "TrialBalance.cpp 213"},
        {226, "2024", "spRelChequesOpController.cpp 226"},
        {350, "2024", "selChequesCredorController.cpp 350"},
        {430, "x", "GerenciaisEmpenho.cpp 114"},  // no rule: exercise unread
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.Tag) + " " + c.Exercise);
        EXPECT_EQ(PrintOf(c.Tag, c.Exercise), c.Print);
    }
}

TEST(ReportTagsTest, AnExerciseRuleNeedsAnIntegerExercise) {
    TRegisterRouters::RegisterReportOperations();
    // These tags have an exercise rule, so the text must be converted before a print can be
    // chosen.
    for (const int tag : {22, 63, 262}) {
        try {
            TReportOperations::Find(tag, "20x4");
            ADD_FAILURE() << tag;
        } catch (const std::invalid_argument& e) {
            EXPECT_STREQ(e.what(), "'20x4' não é um valor inteiro válido.");
        }
    }
}

// The registrations and the list of tags with a report agree: 389 tags between 2 and 430 have
// a report, each registered by one print for every exercise, or by two split at the documented
// exercise (up to it and after it); no other tag is registered.
TEST(ReportTagsTest, EveryReportTagIsRegisteredOnce) {
    TRegisterRouters::RegisterReportOperations();
    std::set<int> documented;
    // Both ends of a range are included, and tags repeated by overlapping ranges collapse in the
    // set.
    for (const auto& range : TReportTags::Documented())
        for (int tag = range.First; tag <= range.Last; ++tag) documented.insert(tag);
    std::map<int, int> splitAt;
    for (const auto& split : TReportTags::Splits()) splitAt[split.Tag] = split.Exercise;

    std::map<int, std::vector<TTagSpan>> spansOfTag;
    for (const auto& registration : TReportOperations::Registrations())
        for (const TTagSpan& span : registration.Tags.Spans())
            for (int tag = span.Tags.First; tag <= span.Tags.Last; ++tag)
                spansOfTag[tag].push_back(span);

    EXPECT_EQ(documented.size(), 389u);
    for (const auto& [tag, spans] : spansOfTag)
        EXPECT_TRUE(documented.count(tag)) << "registered without a report: " << tag;
    for (const int tag : documented) {
        SCOPED_TRACE(tag);
        EXPECT_TRUE(tag >= 2 && tag <= 430);
        // A documented tag that nobody registered gets an empty list here and fails the size check
        // below.
        const auto& spans = spansOfTag[tag];
        if (!splitAt.count(tag)) {
            // Fatal, because spans[0] must exist for the next check; the remaining tags are then
            // not examined.
            ASSERT_EQ(spans.size(), 1u);
            EXPECT_FALSE(spans[0].HasRule());
            continue;
        }
        const int year = splitAt[tag];
        ASSERT_EQ(spans.size(), 2u);
        std::set<std::pair<int, int>> rules;
        for (const TTagSpan& span : spans) rules.insert({span.FromExercise, span.UpToExercise});
        // Zero marks an open end. A split at 2014 needs {0, 2014} and {2015, 0}, with no gap or
        // overlap; the set makes the order of registration irrelevant.
        EXPECT_EQ(rules, (std::set<std::pair<int, int>>{{0, year}, {year + 1, 0}}));
    }
    // These 40 tags complete the count: 2 to 430 is 429 tags, and 429 - 40 = 389.
    const std::set<int> none = {33,  35,  60,  61,  85,  86,  100, 107, 132, 137,
                                138, 144, 145, 146, 147, 153, 155, 160, 161, 162,
                                163, 164, 176, 177, 185, 186, 187, 190, 191, 192,
                                193, 196, 197, 199, 214, 281, 343, 357, 359, 396};
    for (const int tag : none) EXPECT_EQ(documented.count(tag), 0u) << tag;
}

}  // namespace report_tags_tests
