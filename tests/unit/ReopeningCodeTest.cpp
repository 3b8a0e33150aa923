#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "framework/ReopeningCode.hpp"

namespace reopeningCodeTest {

const std::string Key35 = "ABCDEFGHIJKLMNOPQRSTUVWXYZ012345678";

TEST(ReopeningCodeTest, PermutationMovesEveryCharacterAndComesBack) {
    const std::string scrambled = TLibFunctions::troca(Key35);
    ASSERT_EQ(scrambled.size(), 35u);
    // Pinned: reopening keys already issued must keep their meaning. Character i comes from
    // the table's position for i (the first from position 5), not the other way round.
    EXPECT_EQ(scrambled, "E08MW2XOUCBITALRQ61Z534PGYVNSJD7HFK");
    EXPECT_EQ(TLibFunctions::destroca(scrambled), Key35);

    // As shown to people: eleven groups of three and one of two, joined with dots.
    std::string dotted;
    for (size_t i = 0; i < scrambled.size(); i += 3)
        dotted += (i ? "." : "") + scrambled.substr(i, 3);
    EXPECT_EQ(TLibFunctions::destroca(dotted), Key35);
}

TEST(ReopeningCodeTest, PermutationOfShortAndLongTexts) {
    struct TCase {
        std::string name, text;
        std::string aligned;  // what troca permutes: the text as it stands in its 35 places
    };
    const std::vector<TCase> cases = {
        {"vazio", "", std::string(35, ' ')},
        {"curto: à direita em 30", "12345", "                         12345     "},
        {"31 caracteres ficam inteiros", Key35.substr(0, 31), Key35.substr(0, 31) + "    "},
        {"além de 35 conta só o início", Key35 + "XYZ", Key35},
    };
    for (const auto& c : cases) {
        const std::string scrambled = TLibFunctions::troca(c.text);
        EXPECT_EQ(scrambled.size(), 35u) << c.name;
        EXPECT_EQ(TLibFunctions::destroca(scrambled), c.aligned) << c.name;
    }
    // Missing characters of a short scrambled text are blanks.
    EXPECT_EQ(TLibFunctions::destroca(""), std::string(35, ' '));
    EXPECT_EQ(TLibFunctions::troca(TLibFunctions::destroca("...")), std::string(35, ' '));
}

// Each character is the byte XOR a keystream that depends only on the password and the
// position; the result is reversed.
std::string Keystream(const std::string& AHash, const std::string& APlain) {
    const std::string hex(AHash.rbegin(), AHash.rend());
    std::string stream;
    for (size_t i = 0; i < APlain.size(); ++i)
        stream.push_back(static_cast<char>(std::stoi(hex.substr(i * 2, 2), nullptr, 16) ^
                                           static_cast<unsigned char>(APlain[i])));
    return stream;
}

TEST(ReopeningCodeTest, HashIsAKeystreamOfThePassword) {
    const std::string hash = TLibFunctions::RC4Hash(Key35, "4711");
    ASSERT_EQ(hash.size(), 70u);
    EXPECT_EQ(hash.find_first_not_of("0123456789ABCDEF"), std::string::npos);
    // Pinned: counter-keys already issued must keep matching after any change here.
    EXPECT_EQ(TLibFunctions::RC4Hash("12345678901234567890123456789012345", "4711"),
              "10076360E610809D7770408B408200704462002040005230507080CBAB20EA692BBBAF");
    EXPECT_EQ(TLibFunctions::RC4Hash("Plaintext", "Key"), "C20A1E854DE5972892");
    EXPECT_EQ(TLibFunctions::RC4Hash("", "4711"), "");

    const std::string other(35, '9');
    EXPECT_EQ(Keystream(hash, Key35), Keystream(TLibFunctions::RC4Hash(other, "4711"), other));
    EXPECT_NE(hash, TLibFunctions::RC4Hash(Key35, "4712"));
    // Longer texts extend the keystream: the reversed hash of a prefix is a prefix.
    const std::string prefix = TLibFunctions::RC4Hash(Key35.substr(0, 10), "4711");
    EXPECT_EQ(hash.substr(hash.size() - prefix.size()), prefix);

    EXPECT_THROW(TLibFunctions::RC4Hash(Key35, ""), std::invalid_argument);
}

}  // namespace reopeningCodeTest
