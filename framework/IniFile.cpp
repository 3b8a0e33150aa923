/*
 * Keeps an INI file's values in memory and rewrites the file one key at a time. Load parses the
 * text with inih into FValues, under lower-cased section and key names, and the typed reads are
 * answered from that map alone, so edits made to the file by others stay unseen until the next
 * Load. WriteString works on the file's current lines instead, replaces the file by a rename and
 * then updates the map; the integer and boolean writers go through it.
 */
#include "framework/IniFile.hpp"
#include "framework/Ascii.hpp"

#include <ini.h>

#include <algorithm>
#include <fstream>
#include <sstream>
#include <vector>

#include "framework/StrictNumber.hpp"

namespace {

std::string Key(const std::string& section, const std::string& key) {
    // The line break keeps the two names apart: "ab" with "c" and "a" with "bc" give different
    // keys.
    return TAscii::Lower(section) + "\n" + TAscii::Lower(key);
}

// Called by inih for each pair; a key that occurs twice keeps its last value. Returning 0 would
// report the line as an error, hence the constant 1.
int StoreValue(void* user, const char* section, const char* name, const char* value) {
    auto* values = static_cast<std::map<std::string, std::string>*>(user);
    if (name != nullptr)
        (*values)[Key(section, name)] = value ? value : "";
    return 1;
}

}  // namespace

TIniFile::TIniFile(std::filesystem::path AFileName) : FFileName(std::move(AFileName)) {
    Load();
}

void TIniFile::Load() {
    FValues.clear();
    FSections.clear();
    FErrorLine = 0;
    std::ifstream in(FFileName, std::ios::binary);
    if (!in)
        return;
    std::stringstream read;
    read << in.rdbuf();
    const std::string text = read.str();
    // The parser reads up to the first NUL: the line holding one is no line of the file's.
    const size_t nul = text.find('\0');
    const int parsed = ini_parse_string(text.c_str(), StoreValue, &FValues);
    // inih returns the first faulty line as a positive number and other failures as negative ones,
    // which become 0 here.
    FErrorLine = parsed > 0 ? parsed : 0;
    if (nul != std::string::npos) {
        const int nulLine = 1 + static_cast<int>(std::count(text.begin(), text.begin() + static_cast<long>(nul), '\n'));
        if (FErrorLine == 0 || nulLine < FErrorLine)
            FErrorLine = nulLine;
    }
    // Sections are collected from the text because one without keys leaves no trace in FValues. "[
    // Main ] ; note" is stored as "main".
    std::istringstream lines(text.substr(0, nul));
    for (std::string line; std::getline(lines, line);) {
        line = TAscii::Trim(line);
        const size_t close = line.find(']');
        if (!line.empty() && line.front() == '[' && close != std::string::npos)
            FSections.push_back(TAscii::Lower(TAscii::Trim(line.substr(1, close - 1))));
    }
}

bool TIniFile::HasSection(const std::string& ASection) const {
    return std::find(FSections.begin(), FSections.end(), TAscii::Lower(ASection)) !=
           FSections.end();
}

bool TIniFile::Exists() const {
    return std::filesystem::exists(FFileName);
}

std::string TIniFile::ReadString(const std::string& ASection, const std::string& AKey,
                                 const std::string& ADefault) const {
    auto it = FValues.find(Key(ASection, AKey));
    return it == FValues.end() ? ADefault : it->second;
}

int TIniFile::ReadInteger(const std::string& ASection, const std::string& AKey,
                          int ADefault) const {
    return TStrictNumber::ToIntDef(ReadString(ASection, AKey, ""), ADefault);
}

bool TIniFile::ReadBool(const std::string& ASection, const std::string& AKey, bool ADefault) const {
    const std::string value = TAscii::Lower(TAscii::Trim(ReadString(ASection, AKey, "")));
    if (value == "true")
        return true;
    if (value == "false")
        return false;
    // Numbers count as well: 0 is false and another integer, such as 2, is true. The default is
    // passed on as 1 or 0.
    return TStrictNumber::ToIntDef(value, ADefault ? 1 : 0) != 0;
}

bool TIniFile::WriteString(const std::string& ASection, const std::string& AKey,
                           const std::string& AValue) {
    std::vector<std::string> lines;
    {
        // Starting from the file's lines and not from FValues preserves comments, blank lines and
        // the order of keys.
        std::ifstream in(FFileName, std::ios::binary);
        for (std::string line; std::getline(in, line);) lines.push_back(line);
    }
    const std::string wantedSection = TAscii::Lower(ASection), wantedKey = TAscii::Lower(AKey);
    bool inSection = false, done = false;
    size_t insertAt = lines.size();
    for (size_t i = 0; i < lines.size() && !done; ++i) {
        const std::string line = TAscii::Trim(lines[i]);
        if (!line.empty() && line.front() == '[') {
            if (inSection)
                break;  // end of our section: insert before the next one
            const auto close = line.find(']');
            inSection = TAscii::Lower(TAscii::Trim(line.substr(
                            1, close == std::string::npos ? std::string::npos : close - 1))) ==
                        wantedSection;
            // Until a key line moves it further, the insertion point is right below the header,
            // which serves a section that is still empty.
            if (inSection)
                insertAt = i + 1;
            continue;
        }
        if (!inSection)
            continue;
        const auto equal = line.find('=');
        if (equal != std::string::npos &&
            TAscii::Lower(TAscii::Trim(line.substr(0, equal))) == wantedKey) {
            lines[i] = AKey + "=" + AValue;
            done = true;
        } else if (!line.empty()) {
            // Follows the last non-blank line, so a new key lands before the blank lines that end
            // the section: with "[A]", "x=1", "", "[B]" it goes in at index 2.
            insertAt = i + 1;
        }
    }
    if (!done) {
        // Once set, inSection stays true, because the next header ends the loop; false here
        // therefore means that the section was not found and must be appended.
        if (!inSection && insertAt == lines.size()) {
            if (!lines.empty() && !TAscii::Trim(lines.back()).empty())
                lines.push_back("");
            lines.push_back("[" + ASection + "]");
            insertAt = lines.size();
        }
        lines.insert(lines.begin() + static_cast<long>(insertAt), AKey + "=" + AValue);
    }

    // Write beside the file and rename, so a crash never leaves half a configuration.
    const auto temporary = FFileName.string() + ".tmp";
    {
        std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
        if (!out)
            return false;
        for (const auto& line : lines) out << line << "\n";
        if (!out)
            return false;
    }
    std::error_code ec;
    // The temporary file lies in the same folder, so the rename stays within one file system.
    std::filesystem::rename(temporary, FFileName, ec);
    if (ec)
        return false;
    // Reached only after the rename, so a failed write leaves reads on the old value.
    FValues[Key(ASection, AKey)] = AValue;
    return true;
}

bool TIniFile::WriteInteger(const std::string& ASection, const std::string& AKey, int AValue) {
    return WriteString(ASection, AKey, std::to_string(AValue));
}

bool TIniFile::WriteBool(const std::string& ASection, const std::string& AKey, bool AValue) {
    // ReadBool takes these back through its number branch.
    return WriteString(ASection, AKey, AValue ? "1" : "0");
}
