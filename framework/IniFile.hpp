#pragma once
#include <filesystem>
#include <map>
#include <string>
#include <vector>

// An INI file read and written the Windows way: sections and keys compare without regard to
// letter case, Booleans are written "1"/"0" and read as numbers or true/false, and writing a
// key keeps every other line of the file as it was.
class TIniFile {
public:
    explicit TIniFile(std::filesystem::path AFileName);

    bool Exists() const;
    // The first line that is no INI line (no "[section]", "key=value", comment or blank; a
    // NUL byte makes its line one), or 0 when every line is one.
    int ErrorLine() const { return FErrorLine; }
    // Whether the file has the section's "[name]" line (letter case aside).
    bool HasSection(const std::string& ASection) const;
    std::string ReadString(const std::string& ASection, const std::string& AKey,
                           const std::string& ADefault) const;
    int ReadInteger(const std::string& ASection, const std::string& AKey, int ADefault) const;
    bool ReadBool(const std::string& ASection, const std::string& AKey, bool ADefault) const;

    // Writes go straight to the file; false when it cannot be written.
    bool WriteString(const std::string& ASection, const std::string& AKey,
                     const std::string& AValue);
    bool WriteInteger(const std::string& ASection, const std::string& AKey, int AValue);
    bool WriteBool(const std::string& ASection, const std::string& AKey, bool AValue);

private:
    void Load();

    std::filesystem::path FFileName;
    // "section\nkey" in lower case → value
    std::map<std::string, std::string> FValues;
    std::vector<std::string> FSections;  // in lower case
    int FErrorLine = 0;
};
