// torvane-report-tags-page: writes the list of report tags as a Markdown page, from the tag
// table itself (reports/ReportTags.cpp, compiled into this tool), so the list a reader sees is
// the one the print dispatch uses. For each tag: its print-operation key (and the key of the
// exercises up to a year, where the row has that rule), the source file that registers the key
// (found by the key's quoted text in the sources), the area page of that file and whether the
// signatures carry the filter's final date. The build runs it into its own folder
// (docs/report-tags.md there); the page is never committed.
//
//   torvane-report-tags-page <source folder> <page to write>
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "reports/ReportTags.hpp"

namespace fs = std::filesystem;

namespace {

// The folders whose sources register print operations.
const char* const kSourceFolders[] = {"domain",     "reports",         "server",  "signatures",
                                      "esfinge",    "planning_tables", "generic_api"};
// Sources that name keys without registering them: the table itself and the registry's own
// comment.
const char* const kNotRegistrations[] = {"reports/ReportTags.cpp", "reports/ReportTags.hpp",
                                         "reports/engine/ReportOperations.hpp"};
struct TSource {
    std::string Path;  // relative to the source folder, with "/"
    std::string Text;
};

std::vector<TSource> ReadSources(const fs::path& ARoot) {
    std::vector<TSource> sources;
    for (const char* folder : kSourceFolders) {
        const fs::path dir = ARoot / folder;
        if (!fs::is_directory(dir))
            continue;
        for (const auto& entry : fs::recursive_directory_iterator(dir)) {
            const auto ext = entry.path().extension();
            if (!entry.is_regular_file() || (ext != ".cpp" && ext != ".hpp"))
                continue;
            const std::string path = fs::relative(entry.path(), ARoot).generic_string();
            if (std::find(std::begin(kNotRegistrations), std::end(kNotRegistrations), path) !=
                std::end(kNotRegistrations))
                continue;
            std::ifstream in(entry.path(), std::ios::binary);
            std::ostringstream text;
            text << in.rdbuf();
            sources.push_back({path, text.str()});
        }
    }
    std::sort(sources.begin(), sources.end(),
              [](const TSource& a, const TSource& b) { return a.Path < b.Path; });
    return sources;
}

// The sources that hold the key as a quoted text: the .cpp files when there are any (a header
// that names the key beside its source adds nothing), else the headers.
std::vector<std::string> RegisteredIn(const std::string& AKey,
                                      const std::vector<TSource>& ASources) {
    const std::string quoted = "\"" + AKey + "\"";
    std::vector<std::string> cpp, hpp;
    for (const auto& source : ASources)
        if (source.Text.find(quoted) != std::string::npos)
            (source.Path.ends_with(".cpp") ? cpp : hpp).push_back(source.Path);
    return cpp.empty() ? hpp : cpp;
}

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

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::cerr << "uso: torvane-report-tags-page <pasta dos fontes> <página a escrever>\n";
        return 2;
    }
    const fs::path root = argv[1];
    const fs::path page = argv[2];
    const auto sources = ReadSources(root);
    if (sources.empty()) {
        std::cerr << "torvane-report-tags-page: nenhum fonte em " << root << "\n";
        return 1;
    }

    // Each tag with its row, in tag order; a tag in two rows keeps the first, as the dispatch
    // does.
    std::map<int, const TReportTags::TTagRow*> rowOf;
    for (const auto& row : TReportTags::Table())
        for (const auto& range : row.Tags)
            for (int tag = range.First; tag <= range.Last; ++tag)
                rowOf.emplace(tag, &row);

    std::map<std::string, std::vector<std::string>> foundIn;
    auto registeredIn = [&](const std::string& AKey) -> const std::vector<std::string>& {
        auto it = foundIn.find(AKey);
        if (it == foundIn.end())
            it = foundIn.emplace(AKey, RegisteredIn(AKey, sources)).first;
        return it->second;
    };
    auto whereAndPage = [&](const std::string& AKey, std::string& AWhere, std::string& APage) {
        std::vector<std::string> files, pages;
        for (const auto& file : registeredIn(AKey)) {
            files.push_back(Code(file));
            const std::string filePage = PageOf(file, root);
            if (!filePage.empty() &&
                std::find(pages.begin(), pages.end(), filePage) == pages.end())
                pages.push_back(filePage);
        }
        AWhere = files.empty() ? "(no source names the key)" : Join(files, ", ");
        APage = Join(pages, ", ");
    };

    std::ostringstream out;
    out << "# Report tags\n\n"
           "Written by the build from the tag table (`reports/ReportTags.cpp`) by\n"
           "`tools/ReportTagsPage.cpp`; edit the table, not this page. How a tag reaches its\n"
           "report, the families and the stand-ins: docs/REPORTS.md. \"registered in\" is the\n"
           "source that names the key (where the area registers its print operation), \"page\"\n"
           "that source's area page (what the report prints: its datasets, templates and what it\n"
           "does differently), \"final date\" a report whose signatures carry the filter's final\n"
           "date (the others sign on the last day of the final month).\n\n";
    size_t rows = 0, keys = 0;
    {
        std::set<std::string> distinct;
        for (const auto& row : TReportTags::Table()) {
            distinct.insert(row.Key);
            if (row.AboveExercise != 0)
                distinct.insert(row.KeyUpTo);
        }
        keys = distinct.size();
    }
    out << rowOf.size() << " tags, " << keys << " print operations.\n\n"
        << "| tag | print operation | registered in | page | final date |\n"
        << "|---|---|---|---|---|\n";
    for (const auto& [tag, row] : rowOf) {
        std::string where, pageOfKey;
        whereAndPage(row->Key, where, pageOfKey);
        std::string key = Code(row->Key);
        if (row->AboveExercise != 0) {
            std::string whereUpTo, pageUpTo;
            whereAndPage(row->KeyUpTo, whereUpTo, pageUpTo);
            key = "from " + std::to_string(row->AboveExercise + 1) + ": " + key + "; up to " +
                  std::to_string(row->AboveExercise) + ": " + Code(row->KeyUpTo);
            if (whereUpTo != where)
                where += "; up to " + std::to_string(row->AboveExercise) + ": " + whereUpTo;
            if (!pageUpTo.empty() && pageUpTo != pageOfKey)
                pageOfKey += (pageOfKey.empty() ? "" : ", ") + pageUpTo;
        }
        out << "| " << tag << " | " << key << " | " << where << " | " << pageOfKey << " | "
            << (TReportTags::SignsOnFinalDate(tag) ? "yes" : "") << " |\n";
        ++rows;
    }
    // The tags below the highest one that no row names; above it and below 0 there are none.
    const int lastTag = rowOf.empty() ? 0 : rowOf.rbegin()->first;
    std::vector<int> without;
    for (int tag = 0; tag <= lastTag; ++tag)
        if (!rowOf.count(tag))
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
