#pragma once
// Reading the log databases the log lines go to (one per system and day, table ACOES), with
// the embedded engine: the test process may read a file a server process is writing.
#include <algorithm>
#include <filesystem>
#include <string>
#include <system_error>
#include <vector>

#include "TestDatabase.hpp"
#include "framework/Connection.hpp"
#include "framework/Logs.hpp"

namespace log_database {

// The number of a line "[n]-> ...", or -1 when the line does not start that way.
inline long LineNumber(const std::string& ALine) {
    const auto close = ALine.find("]-> ");
    if (ALine.empty() || ALine[0] != '[' || close == std::string::npos)
        return -1;
    try {
        return std::stol(ALine.substr(1, close - 1));
    } catch (const std::exception&) {
        return -1;
    }
}

// The CONTENT of every row, in the order written (DATA_CRIACAO, then the line number when
// AByLineNumber); no rows when the file does not exist. The lines this process logged before
// the call are written first (another process's lines are its own to have written).
inline std::vector<std::string> ReadLines(const std::filesystem::path& AFile,
                                          bool AByLineNumber = false) {
    TLibFunctions::FlushLogs();
    std::error_code ec;
    if (!std::filesystem::is_regular_file(AFile, ec))
        return {};
    test_database::PrepareEnvironment();
    TConnectionParams p;
    p.UserName = "SYSDBA";
    p.charSet = "ISO8859_1";
    p.Protocol = TProtocolConnection::pcLocal;
    p.Database = std::filesystem::absolute(AFile).string();
    auto connection = TDatabase::Create(p);
    auto dataSet = connection->GetDataSet(
        "SELECT CONTENT FROM ACOES ORDER BY DATA_CRIACAO, INTERNAL_ID", true);
    std::vector<std::string> lines;
    TClientDataSet& rows = dataSet->DataSet();
    for (rows.First(); !rows.Eof(); rows.Next())
        lines.push_back(rows.ValueByName("CONTENT").AsString());
    if (AByLineNumber)
        std::stable_sort(lines.begin(), lines.end(), [](const auto& a, const auto& b) {
            return LineNumber(a) < LineNumber(b);
        });
    return lines;
}

// The lines joined, each followed by a line feed, as a text log would read.
inline std::string ReadText(const std::filesystem::path& AFile) {
    std::string text;
    for (const auto& line : ReadLines(AFile)) text += line + "\n";
    return text;
}

}  // namespace log_database
