#pragma once

#include "reports/legal/LegalFamily.hpp"

// The trial balance by audit-court account (tag 213): the movement of the period per account,
// with every account above the moved ones summing those under it; opening load, budget or
// closing by the filter's "tipoBalancete". A member of the budget-law family
// (TBudgetLawReports), registered with it.
class TTrialBalance {
public:
    static legal_family::TMember Member();
};
