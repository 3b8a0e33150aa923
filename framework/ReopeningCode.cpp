#include "framework/ReopeningCode.hpp"

#include <array>
#include <cstdint>
#include <stdexcept>
#include <utility>

namespace TLibFunctions {

namespace ReopeningCodeDetail {

constexpr size_t KeyLength = 35;
constexpr size_t AlignedLength = 30;

// 35 groups of three characters; the last two of group i are the position (1 to 35) that
// character i of a scrambled key comes from. The letter in front of each group carries no
// meaning. Keys already issued depend on this table: it must never change.
constexpr std::string_view PermutationTable =
    "U05S27X35B13Q23H29H24K15T21B03X02M09A20H01K12U18E17L33N28Z26T32A30U31J16D07G25Y22R14K19G10"
    "B04P34G08Q06L11";

// The table's positions, 0-based.
constexpr std::array<size_t, KeyLength> Positions() {
    std::array<size_t, KeyLength> positions{};
    for (size_t i = 0; i < KeyLength; ++i) {
        const char tens = PermutationTable[i * 3 + 1], units = PermutationTable[i * 3 + 2];
        positions[i] = static_cast<size_t>((tens - '0') * 10 + (units - '0')) - 1;
    }
    return positions;
}

constexpr std::array<size_t, KeyLength> Position = Positions();

// destroca undoes troca only when every position occurs exactly once.
constexpr bool IsPermutation() {
    if (PermutationTable.size() != KeyLength * 3)
        return false;
    std::array<bool, KeyLength> seen{};
    for (size_t position : Position) {
        if (position >= KeyLength || seen[position])
            return false;
        seen[position] = true;
    }
    return true;
}
static_assert(IsPermutation());

}  // namespace ReopeningCodeDetail

std::string troca(std::string_view origem) {
    using namespace ReopeningCodeDetail;
    std::string source(origem.substr(0, KeyLength));
    if (source.size() < AlignedLength)
        source.insert(0, AlignedLength - source.size(), ' ');
    std::string result(KeyLength, ' ');
    for (size_t i = 0; i < KeyLength; ++i)
        if (Position[i] < source.size())
            result[i] = source[Position[i]];
    return result;
}

std::string destroca(std::string_view origem) {
    using namespace ReopeningCodeDetail;
    std::string source;
    for (char c : origem)
        if (c != '.')
            source.push_back(c);
    std::string result(KeyLength, ' ');
    for (size_t i = 0; i < KeyLength && i < source.size(); ++i) result[Position[i]] = source[i];
    return result;
}

std::string RC4Hash(std::string_view PlainText, std::string_view Password) {
    if (Password.empty())
        throw std::invalid_argument("RC4Hash sem senha");

    // The state followed by the key block, in one table: the keystream index S[i] + S[j] goes
    // up to 510 and so reads into the key block past the state's 256 bytes.
    std::array<uint8_t, 512> table{};
    uint8_t* const state = table.data();
    uint8_t* const key = table.data() + 256;

    // The key block repeats the password; the mixing starts from the position (1-based) of
    // the password character that filled its last byte.
    size_t counter = 0;
    for (size_t i = 0; i < 256; ++i) {
        counter = i % Password.size() + 1;
        key[i] = static_cast<uint8_t>(Password[counter - 1]);
    }
    for (size_t i = 0; i < 256; ++i) state[i] = static_cast<uint8_t>(i);
    size_t j = counter;
    for (size_t i = 0; i < 256; ++i) {
        j = (state[i] + j + key[i]) % 255;
        std::swap(state[i], state[j]);
    }

    static const char Hex[] = "0123456789ABCDEF";
    std::string hex;
    hex.reserve(PlainText.size() * 2);
    size_t i = 0;
    j = 0;
    for (char plain : PlainText) {
        i = (i + 1) % 255;
        j = (state[i] + j) % 255;
        std::swap(state[i], state[j]);
        const uint8_t k = static_cast<uint8_t>(table[state[i] + state[j]] % 255);
        const uint8_t out = static_cast<uint8_t>(static_cast<uint8_t>(plain) ^ k);
        hex.push_back(Hex[out >> 4]);
        hex.push_back(Hex[out & 0x0F]);
    }
    return std::string(hex.rbegin(), hex.rend());
}

}  // namespace TLibFunctions
