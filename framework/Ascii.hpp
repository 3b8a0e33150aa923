#pragma once
#include <string>
#include <string_view>

// Letter case and blanks of protocol texts (header names, switches, keys): ASCII only.
// Texts for people, with Portuguese letters, use the text helpers instead.
namespace TAscii {

std::string Lower(std::string_view text);
std::string Upper(std::string_view text);
// Without leading and trailing blanks, tabs and line breaks.
std::string Trim(std::string_view text);
bool Contains(std::string_view text, std::string_view part);
bool ContainsNoCase(std::string_view text, std::string_view part);
bool EqualsNoCase(std::string_view a, std::string_view b);

}  // namespace TAscii
