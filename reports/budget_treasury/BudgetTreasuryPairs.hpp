#pragma once
// The report pairs of this area, each registering its own print operation (one line per pair).

namespace TBudgetTreasuryPairs {

}  // namespace TBudgetTreasuryPairs
