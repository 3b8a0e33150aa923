#pragma once
// The budget and treasury reports: the appropriation statement by project and activity (tags
// 50, 127, 235), the previous-years expense (82) and the expense structure (96), the decrees
// (93), the laws with their decrees (204), the blocked balances (98, 181), the expense by funding
// source (207, 208), the appropriation management reports (332, 382 to 384, 395, 416), the
// withholdings and DIRF (108, 129), the revenue reports (41, 142, 330, 354, 390), the relation of
// extra-budget accounts (203) and the extra-budget revenue of the month (12). Each pair is a row
// of the table of pairs (BudgetReports.cpp), printed through TBudgetReportPair.
class TBudgetReports {
public:
    // Registers the pairs' print operations under the keys of the tag table.
    static void RegisterReportOperations();
};
