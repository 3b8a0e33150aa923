#pragma once
// The one JSON type of the program: members keep the order in which they were added,
// which is the order the answers of the API promise.
#include <nlohmann/json.hpp>

#include <string_view>

using TJson = nlohmann::ordered_json;

// Texts from outside (request bodies, peers' answers) are parsed through TJsonText: writing,
// copying or comparing a JSON value recurses once per level, so a text nested deeper than
// kMaxDepth is refused before it becomes a value.
namespace TJsonText {

inline constexpr size_t kMaxDepth = 512;

// Whether the arrays and objects of AText nest at most AMaxDepth levels (brackets inside
// strings do not count). Says nothing else about the text's validity.
bool DepthWithin(std::string_view AText, size_t AMaxDepth = kMaxDepth);

// TJson::parse without exceptions: a discarded value for a text that is no JSON or nests
// deeper than kMaxDepth. A number past every double (1e999, which the JSON reader refuses
// as a whole text) is read as an infinity of its sign, so that the member that carries it is
// refused by its binder, by name, as any other number it cannot keep.
TJson Parse(std::string_view AText);

// TJson::parse with its exceptions; a text nested deeper than kMaxDepth throws
// std::invalid_argument.
TJson ParseStrict(std::string_view AText);

}  // namespace TJsonText
