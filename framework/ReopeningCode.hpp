#pragma once
#include <string>
#include <string_view>

// The two steps of the reopening code of closed accounting periods: the reopening key is a
// 35-character text scrambled by a fixed position permutation, and the counter-key that
// releases the period is cut from an RC4-style hash of the unscrambled key. Characters are
// bytes here; the keys are made of digits.
namespace TLibFunctions {

// The fixed parts of the reopening key (its filler digit and six-digit filler block) and the
// built-in password of the counter-key hash, the default of the setting
// "ReopeningCodePassword". A counter-key made elsewhere for the installation uses the same.
inline constexpr char kReopeningFillerDigit = '4';
inline constexpr const char* kReopeningFillerBlock = "907153";
inline constexpr const char* kReopeningCodePassword = "6281";

// The forward permutation: of the first 35 characters of origem, right-aligned in 30 blanks
// when shorter than that, character i of the 35-character result is the one at the position
// the permutation table gives for i (a blank beyond the text).
std::string troca(std::string_view origem);

// The backward permutation: without its dots (the key is shown in dotted groups), character i
// of origem goes to the position the table gives for i; missing characters are blanks. The
// 35 characters of troca's result come back as troca's input.
std::string destroca(std::string_view origem);

// The hash of the counter-keys, an RC4 variant (modulus 255 and a keystream read through the
// key block) keyed by Password: two upper-case hexadecimal digits per byte of PlainText, the
// whole text reversed. Only a reopening key and its counter-key computed with the same
// password match; an empty password throws std::invalid_argument.
std::string RC4Hash(std::string_view PlainText, std::string_view Password);

}  // namespace TLibFunctions
