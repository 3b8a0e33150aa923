#pragma once
#include <vector>

#include "reports/legal/LegalFamily.hpp"

// The PCASP books and statements: the journal, the synthetic ledger and the trial balance, the
// DCASP statements (budget balance sheet with its annexes 12.1 and 12.2, financial and
// patrimonial balance sheets, equity variations, cash flows, compensation accounts, financial
// surplus, financial assets and liabilities) and their detailed annexes, the chart of accounts,
// the accounting events, the explanatory notes and the checks of the books. One member serves
// every tag of the pair; its statements are rows chosen by tag.
class TPcaspReports {
public:
    static const std::vector<legal_family::TMember>& Members();
    // Registers the pair's print operation under its key.
    static void RegisterReportOperations();
};
