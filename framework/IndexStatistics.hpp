#pragma once
#include <chrono>
#include <string>
#include <vector>

#include "framework/Connection.hpp"

// The selectivity Firebird keeps per index (RDB$INDICES.RDB$STATISTICS) is computed when the
// index is made and then only on "SET STATISTICS INDEX". An index made on an empty table keeps
// 0 for ever, and the optimiser then picks the plans of an empty database: a join that reads
// every liquidation once per appropriation. The statistics of the document, journal and balance
// tables are computed again here, index by index (names read from RDB$INDICES), each in a short
// transaction of its own on an attachment of its own as the administrator:
//
//   - tables with rows whose indexes have none (0 or null): at every call, so at start-up and
//     after every book generation, import or lot, a cheap look at the system tables and at
//     one row of each such table;
//   - tables whose row count drifted from the count of their last computation (grown by half
//     again plus 100 rows, or shrunk below half): counted after a book generation, an import or
//     a lot, at most once per CheckInterval per database (TORVANE_ESTATISTICA_INDICES keeps the
//     counts and the time of the last count).
//
// A computation runs when its transaction commits and reads the index alone: it takes no lock
// that a save waits for. Statements prepared after it get plans from the new figures; those a
// running server prepared before keep theirs: the process's statement caches are cleared (as
// for every statement that changes objects), while a stored procedure keeps the plans it was
// compiled with while the engine keeps it loaded (per attachment on the embedded engine, an idle
// pooled one ending within 90 s; on a Firebird server until the database's last attachment
// ends): a restart gives every procedure plans from the new figures.
namespace TIndexStatistics {

// The tables whose indexes are kept computed.
const std::vector<std::string>& Tables();

// How long a count of the tables' rows is good for (10 minutes unless set; 0: every call).
void SetCheckInterval(std::chrono::seconds AInterval);
std::chrono::seconds CheckInterval();

// The indexes recomputed on AConnection's database (an administrator's), in order:
// FillMissing those of tables with rows and no statistics, AfterChange those too and those of
// tables whose count drifted (the counts checked when the last check is older than
// CheckInterval). Raise TDatabaseError.
std::vector<std::string> FillMissing(IConnection& AConnection);
std::vector<std::string> AfterChange(IConnection& AConnection);

// On the server's own database (TLibFunctionsDatabase::newConnection()); a failure is logged
// and the caller goes on, as its work is done without the statistics: at start-up, and at the
// end of a book generation, an import or a lot.
void AtStartUp();
void AfterBulkChange();

}  // namespace TIndexStatistics
