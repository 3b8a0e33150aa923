#pragma once
// The report pairs of this area, each registering its own print operation (one line per pair).

namespace TBudgetTreasuryPairs {

void RegisterRelBdt();  // tags 14, 134

}  // namespace TBudgetTreasuryPairs
