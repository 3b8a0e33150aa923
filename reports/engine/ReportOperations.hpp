#pragma once
#include <functional>
#include <string>
#include <vector>

#include "server/core/ReportParams.hpp"

class TLibFastReport;

// The print operations of the reports, by key ("TConEmpenhoController.doPrint"). The area that
// owns a report registers its operation at start-up; the dispatch by tag finds it by the key
// the tag table names. A report operation binds its filter, adds its datasets and variables to
// the report object, loads its template, prints it and leaves the written file's path in
// AReportParams.response.
using TReportOperation = std::function<void(TLibFastReport& objReport, TReportParams& AReportParams)>;

class TReportOperations {
public:
    // A second registration of a key replaces the first.
    static void Register(const std::string& AKey, TReportOperation AOperation);
    // nullptr when no area registered the key.
    static const TReportOperation* Find(const std::string& AKey);
    static std::vector<std::string> Keys();
};
