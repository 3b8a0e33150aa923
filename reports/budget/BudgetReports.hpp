#pragma once
#include <string>
#include <vector>

// The budget and treasury reports: the appropriation statement by project and activity (tags
// 50, 127, 235), the previous-years expense (82) and the expense structure (96), the decrees
// (93), the laws with their decrees (204), the blocked balances (98, 181) and the expense by
// funding source (207, 208). Each pair is a row of the table of pairs (BudgetReports.cpp),
// printed through TBudgetReportPair.
class TBudgetReports {
public:
    // Registers the pairs' print operations under the keys of the tag table.
    static void RegisterReportOperations();
};

// The parts of the appropriation statement that follow from the filter alone.
namespace TExtratoDotProjat {

// A pattern's comparison: the substring of the compared column from Start for Text's length
// must equal Text. 'X' in the typed pattern marks any character: the comparison starts just
// after the last 'X' and the 'X' are left out; without one it starts at ADefaultStart.
struct TPattern {
    int Start = 1;
    std::string Text;
};
TPattern Pattern(const std::string& ATyped, int ADefaultStart);

// The funding source's pattern start without an 'X': 1 from 2023, 2 up to 2022.
int SourceStart(int AExercicio);
// The unfolding's width in FONTE_RECURSOS: 7 from 2023, 3 up to 2022.
int UnfoldingWidth(int AExercicio);

// The template of a tag, `sintetico` and `quebra`.
std::string Template(int ATag, int ASintetico, int AQuebra);
// Whether the tag prints the analytic statement for this `sintetico`: only tag 50 does.
bool Analytic(int ATag, int ASintetico);

}  // namespace TExtratoDotProjat
