#pragma once

// The budget and treasury reports (bulletins, balances, cash statements, the forecast, the bank
// statement by day): their print operations, registered under the keys of the tag table. Each
// pair keeps its statements in dao/ and its print in controller/.
class TBudgetTreasuryReports {
public:
    static void RegisterReportOperations();
};
