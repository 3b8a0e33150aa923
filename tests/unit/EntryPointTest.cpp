#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

#include "framework/EntryPoint.hpp"
#include "reports/ReportTags.hpp"
#include "reports/engine/ReportOperations.hpp"
#include "server/RegisterRouters.hpp"

namespace entry_point_tests {

bool Holds(const std::vector<std::string>& AList, const std::string& AWhat) {
    return std::find(AList.begin(), AList.end(), AWhat) != AList.end();
}

// An entry point is in the list from its construction: unbound it is named by the refusal and
// a call fails naming it; bound it is not; gone, it leaves the list.
TEST(EntryPointTest, TheListNamesWhatIsUnboundUntilItIsBound) {
    const std::string what = "A soma de teste";
    {
        TEntryPoint<int(int, int)> soma{what};
        EXPECT_TRUE(Holds(TEntryPoints::All(), what));
        EXPECT_TRUE(Holds(TEntryPoints::Unbound(), what));
        EXPECT_NE(TEntryPoints::Refusal().find(what), std::string::npos);
        try {
            soma(1, 2);
            ADD_FAILURE() << "an unbound call ran";
        } catch (const std::logic_error& e) {
            EXPECT_EQ(std::string(e.what()), what + ": chamada sem ligação na inicialização.");
        }
        soma.Bind([](int a, int b) { return a + b; });
        EXPECT_FALSE(Holds(TEntryPoints::Unbound(), what));
        EXPECT_EQ(soma(1, 2), 3);
    }
    EXPECT_FALSE(Holds(TEntryPoints::All(), what));
}

// The program's binding at start-up leaves no call unbound, and each call names itself apart
// from the others, so a refusal says which one is missing.
TEST(EntryPointTest, TheStartBindsEveryCallOfTheProgram) {
    TRegisterRouters::BindEntryPoints();
    EXPECT_EQ(TEntryPoints::Refusal(), "");
    const std::vector<std::string> all = TEntryPoints::All();
    EXPECT_GT(all.size(), 40u);
    EXPECT_EQ(std::set<std::string>(all.begin(), all.end()).size(), all.size())
        << testing::PrintToString(all);
}

// Every report of the tag table has its print operation once the start has bound the calls:
// no tag a user can print answers that its report is missing.
TEST(EntryPointTest, EveryReportOfTheTagTableIsRegisteredAtStart) {
    TRegisterRouters::BindEntryPoints();
    std::vector<std::string> missing;
    for (const auto& range : TReportTags::Documented())
        for (int tag = range.First; tag <= range.Last; ++tag)
            for (const char* exercise : {"2014", "2024"})
                if (!TReportOperations::Find(tag, exercise))
                    missing.push_back(std::to_string(tag) + " " + exercise);
    EXPECT_TRUE(missing.empty()) << testing::PrintToString(missing);
}

}  // namespace entry_point_tests
