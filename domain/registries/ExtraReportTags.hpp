#pragma once
#include <string>

#include "domain/registries/LookupPattern.hpp"

// The report tags of the extra-budget annulment notes and expense-process covers: one tag
// names the screen and chooses which entries and which accounts the screen offers.
enum class TExtraAccountKind {
    Interference,  // "I": the interference accounts of the extra-budget chart
    ExtraBudget,   // "E": the extra-budget accounts
    Bank,          // "C": the entity's bank accounts
};

struct TExtraReportTag {
    std::string Title;      // the report's name in the screen's texts; empty for other tags
    std::string EntryKind;  // "CD" or "DB"
    bool FromInterference;  // entries of SEL_LANC_INTERFER instead of SEL_LANC_MOVEXTRA
    bool OnlyAnnulled;      // only entries with an annulment date
    TExtraAccountKind AccountKind;
};

namespace TExtraReportTags {

TExtraReportTag Of(int ATag);
// The account kind as the account search passes it: "I", "E" or "C".
std::string KindCode(TExtraAccountKind AKind);
// The integer query parameter "tagrelatorio"; raises "O query params tagrelatorio é
// obrigatório" when it is missing.
int FromQuery(const TLookupContext& AContext);

}  // namespace TExtraReportTags
