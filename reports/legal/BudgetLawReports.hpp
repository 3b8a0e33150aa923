#pragma once
#include <vector>

#include "reports/legal/LegalFamily.hpp"

// The budget-law (Lei 4.320) report family: the annexes 1, 2, 6, 7, 8, 9 and 16, the balance
// sheets and statements up to 2014 (financial balance, balance sheet, equity variations, annex
// 17), the active debt, the credits opened by decree, the realisable assets, the budget balance
// and trial balances, the trial balance by audit-court account and the pension regime's monthly
// statement. Every pair is a row of Members().
class TBudgetLawReports {
public:
    static const std::vector<legal_family::TMember>& Members();
    // Registers every member's print operation under its key.
    static void RegisterReportOperations();
};
