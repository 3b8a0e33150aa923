#pragma once
#include <vector>

#include "reports/legal/LegalFamily.hpp"

// The statements for the federal systems and the minimum-spending checks: SIOPS (health),
// SISTN (National Treasury), the spending statements (education, personnel, health, FUNDEB),
// the transfers (PASEP, the chamber), the budget equilibrium with its chart, the monthly
// estimates and the financial balance-sheet verification. One member per report pair.
class TFederalStatementReports {
public:
    static const std::vector<legal_family::TMember>& Members();
    static void RegisterReportOperations();
};
