#pragma once
#include <vector>

#include "reports/engine/ReportOperations.hpp"

// The report tags. Each print registers its own tags beside its code (TReportOperations); what
// is here is the list of the tags that have a report, which the registrations must cover once
// each (ReportTagsTest), and what the signatures of a tag read.
namespace TReportTags {

// The tags with a report. Tags without one (0, 1, 33, 35, ..., any negative tag and any tag
// above 430) are in no range.
const std::vector<TTagRange>& Documented();
bool HasReport(int ATag);

// The statements that changed with the chart of accounts: up to Exercise one print answers
// the tag, after it another.
struct TSplit {
    int Tag = 0;
    int Exercise = 0;
};
const std::vector<TSplit>& Splits();

// The tags whose signatures carry the filter's final date (the others sign on the last day of
// the final month).
bool SignsOnFinalDate(int ATag);

}  // namespace TReportTags
