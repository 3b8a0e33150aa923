#pragma once
#include <string>
#include <string_view>

// Letter case and blanks of protocol texts (header names, switches, keys): ASCII only.
// Texts for people, with Portuguese letters, use the text helpers instead.
namespace TAscii {

// One letter: A-Z and a-z change, every other byte (a UTF-8 sequence's among them) stays,
// whatever the process's locale.
constexpr char LowerChar(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c + 32) : c; }
constexpr char UpperChar(char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 32) : c; }

std::string Lower(std::string_view text);
std::string Upper(std::string_view text);
// Without leading and trailing blanks, tabs and line breaks.
std::string Trim(std::string_view text);
bool Contains(std::string_view text, std::string_view part);
bool ContainsNoCase(std::string_view text, std::string_view part);
bool EqualsNoCase(std::string_view a, std::string_view b);

}  // namespace TAscii
