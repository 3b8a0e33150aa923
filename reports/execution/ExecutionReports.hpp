#pragma once

// The execution and management reports (commitments, annulments, creditors, bank accounts,
// the APLIC relations): their print operations, registered under the keys of the tag table.
class TExecutionReports {
public:
    static void RegisterReportOperations();
};
