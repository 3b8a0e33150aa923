#pragma once
#include <cstddef>
#include <string>
#include <string_view>

// Texts are UTF-8 inside the program; the databases keep Latin-1/CP1252. The conversion
// happens at that edge only, with these two functions.
namespace TCharset {

// Characters without a CP1252 form become "?". Bytes that are no valid UTF-8 are taken as
// CP1252 bytes already (a text that was never converted) and kept, not dropped.
std::string Utf8ToCp1252(std::string_view AText);
// The five bytes CP1252 leaves undefined (81, 8D, 8F, 90, 9D) become the control characters of
// the same number, so that a round trip keeps them.
std::string Cp1252ToUtf8(std::string_view AText);

// The characters of AText that have no CP1252 form (and would be kept as "?"), each once, in the
// order they first appear, separated by blanks; empty when every character has one. Bytes that
// are no valid UTF-8 count as CP1252 bytes already, as Utf8ToCp1252 takes them.
std::string Unstorable(std::string_view AText);

// One character of a UTF-8 text. An invalid sequence (stray continuation byte, overlong form,
// surrogate, beyond U+10FFFF, cut short) is one byte long, Valid false and Value that byte.
struct TCodePoint {
    char32_t Value = 0;
    size_t Length = 0;
    bool Valid = false;
};
// The character starting at APos (< AText.size()).
TCodePoint NextCodePoint(std::string_view AText, size_t APos);
void AppendUtf8(std::string& AOut, char32_t ACodePoint);

// The first ACharacters characters of a UTF-8 text (the whole text when it has no more), never
// half a character: what a column of ACharacters keeps of it, as the database counts one byte a
// character. A byte that is no valid UTF-8 counts as one character, as Utf8ToCp1252 takes it.
std::string Utf8Left(std::string_view AText, size_t ACharacters);

}  // namespace TCharset
