// torvane-report-tags-page: writes the list of report tags as a Markdown page, from the
// registrations themselves (each print registers its tags beside its code; this tool runs the
// start's registrations), so the list a reader sees is the one the print dispatch uses. For each
// tag of the list of tags with a report (reports/ReportTags.cpp): the source that registers its
// print (split by exercise where the statement changed with the chart of accounts), the area
// page of that file and whether the signatures carry the filter's final date. The build runs it
// into its own folder (docs/report-tags.md there); the page is never committed.
//
//   torvane-report-tags-page <source folder> <page to write>
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "reports/ReportTags.hpp"
#include "reports/engine/ReportOperations.hpp"
#include "server/RegisterRouters.hpp"

namespace fs = std::filesystem;

namespace {

// The area page of a source file: docs/areas/reports-<family>.md for a report family,
// docs/areas/<area>.md for a domain area or another library, when the page exists.
std::string PageOf(const std::string& APath, const fs::path& ARoot) {
    std::vector<std::string> parts;
    std::stringstream split(APath);
    for (std::string part; std::getline(split, part, '/');)
        parts.push_back(part);
    std::string name;
    if (parts.size() >= 3 && (parts[0] == "domain" || parts[0] == "reports"))
        name = parts[1];
    else if (parts.size() >= 2)
        name = parts[0];
    std::replace(name.begin(), name.end(), '_', '-');
    std::vector<std::string> candidates;
    if (parts[0] == "reports") {
        if (parts.size() >= 3)
            candidates.push_back("reports-" + name);
        candidates.push_back("reports-engine");
    } else {
        candidates.push_back(name);
    }
    for (const auto& candidate : candidates) {
        const std::string page = "docs/areas/" + candidate + ".md";
        if (fs::exists(ARoot / page))
            return page;
    }
    return {};
}

std::string Code(const std::string& AText) {
    return "`" + AText + "`";
}

std::string Join(const std::vector<std::string>& AItems, const std::string& ASeparator) {
    std::string out;
    for (const auto& item : AItems)
        out += (out.empty() ? "" : ASeparator) + item;
    return out;
}

// "0, 1, 33, 35–36, ...": consecutive tags as ranges.
std::string Ranges(const std::vector<int>& ATags) {
    std::vector<std::string> items;
    for (size_t i = 0; i < ATags.size();) {
        size_t j = i;
        while (j + 1 < ATags.size() && ATags[j + 1] == ATags[j] + 1)
            ++j;
        items.push_back(i == j ? std::to_string(ATags[i])
                               : std::to_string(ATags[i]) + "–" + std::to_string(ATags[j]));
        i = j + 1;
    }
    return Join(items, ", ");
}

// Where a registration's tags are written, relative to the source folder.
std::string Where(const TReportRegistration& APrint, const fs::path& ARoot) {
    // The compiler names the file as the build gave it (relative to the build folder, or
    // absolute): the shortest tail of it that is a file of the source folder.
    const fs::path file = fs::path(APrint.Tags.Where().file_name()).lexically_normal();
    std::vector<fs::path> parts(file.begin(), file.end());
    std::string path = file.generic_string();
    for (size_t first = parts.size(); first-- > 0;) {
        fs::path tail;
        for (size_t i = first; i < parts.size(); ++i) tail /= parts[i];
        if (fs::is_regular_file(ARoot / tail)) {
            path = tail.generic_string();
            break;
        }
    }
    return path + ":" + std::to_string(APrint.Tags.Where().line());
}

std::string FileOf(const std::string& AWhere) {
    return AWhere.substr(0, AWhere.rfind(':'));
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::cerr << "uso: torvane-report-tags-page <pasta dos fontes> <página a escrever>\n";
        return 2;
    }
    const fs::path root = fs::absolute(argv[1]);
    const fs::path page = argv[2];
    TRegisterRouters::RegisterReportOperations();

    std::map<int, int> splitAt;
    for (const auto& split : TReportTags::Splits()) splitAt[split.Tag] = split.Exercise;
    std::vector<int> tags;
    for (const auto& range : TReportTags::Documented())
        for (int tag = range.First; tag <= range.Last; ++tag) tags.push_back(tag);

    std::ostringstream out;
    out << "# Report tags\n\n"
           "Written by the build from the prints' own registrations (each print registers its\n"
           "tags beside its code, `TReportOperations::Register`) and the list of tags with a\n"
           "report (`reports/ReportTags.cpp`) by `tools/ReportTagsPage.cpp`; edit those, not\n"
           "this page. How a tag reaches its report, the families and the stand-ins:\n"
           "docs/REPORTS.md. \"registered in\" is where the print's tags are written, \"page\"\n"
           "that source's area page (what the report prints: its datasets, templates and what it\n"
           "does differently), \"final date\" a report whose signatures carry the filter's final\n"
           "date (the others sign on the last day of the final month).\n\n";
    const size_t prints = TReportOperations::Registrations().size();
    out << tags.size() << " tags, " << prints << " print registrations.\n\n"
        << "| tag | registered in | page | final date |\n"
        << "|---|---|---|---|\n";
    size_t rows = 0;
    for (const int tag : tags) {
        std::vector<std::string> where, pages;
        auto add = [&](const std::string& ALabel, const std::string& AExercise) {
            const TReportRegistration* print = TReportOperations::Find(tag, AExercise);
            const std::string at = print ? Code(Where(*print, root)) : "(no print registered)";
            where.push_back(ALabel + at);
            const std::string filePage = print ? PageOf(FileOf(Where(*print, root)), root) : "";
            if (!filePage.empty() && std::find(pages.begin(), pages.end(), filePage) == pages.end())
                pages.push_back(filePage);
        };
        if (const auto split = splitAt.find(tag); split != splitAt.end()) {
            add("up to " + std::to_string(split->second) + ": ", std::to_string(split->second));
            add("from " + std::to_string(split->second + 1) + ": ",
                std::to_string(split->second + 1));
        } else {
            add("", "");
        }
        out << "| " << tag << " | " << Join(where, "; ") << " | " << Join(pages, ", ") << " | "
            << (TReportTags::SignsOnFinalDate(tag) ? "yes" : "") << " |\n";
        ++rows;
    }
    // The tags below the highest one without a report; above it and below 0 there are none.
    const int lastTag = tags.empty() ? 0 : tags.back();
    std::vector<int> without;
    for (int tag = 0; tag <= lastTag; ++tag)
        if (!TReportTags::HasReport(tag))
            without.push_back(tag);
    out << "\nTags without a report (\"Relatório não implementado\"): " << Ranges(without)
        << ", any negative tag and any tag above " << lastTag << ".\n";
    fs::create_directories(page.parent_path().empty() ? fs::path(".") : page.parent_path());
    const fs::path temporary = page.string() + ".tmp";
    {
        std::ofstream file(temporary, std::ios::binary | std::ios::trunc);
        file << out.str();
        if (!file) {
            std::cerr << "torvane-report-tags-page: não foi possível escrever " << temporary
                      << "\n";
            return 1;
        }
    }
    fs::rename(temporary, page);
    std::cout << "torvane-report-tags-page: " << rows << " tags in " << page.generic_string()
              << "\n";
    return 0;
}
