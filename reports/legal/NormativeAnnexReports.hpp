#pragma once
#include <vector>

#include "reports/legal/LegalFamily.hpp"

// The audit court's normative-instruction annexes: the BF annexes IV to XXXII, the TCE annexes
// XVI to XLI, the contract sub-annexes, the bank-accounts statement and the Mato Grosso annexes
// of additional credits (LVI) and of the FUNDEB application (XLVI). Three members, one per print
// entry of the pair; their statements are rows chosen by tag.
class TNormativeAnnexReports {
public:
    static const std::vector<legal_family::TMember>& Members();
    static void RegisterReportOperations();
};
