#include <gtest/gtest.h>

#include <string>

#include "server/LibSystemSecurity.hpp"

namespace lib_system_security_tests {

TEST(LibSystemSecurityTest, ScramblerCases) {
    struct Case {
        std::string text;
        std::string scrambled;  // empty: only the length is checked
        size_t length;
    };
    const Case cases[] = {
        {"", "", 0},
        {"A", "84", 2},
        {"S1ADMIN", "ACRM2H2D9570", 12},  // pins the alphabet shared with the clients
        {"12345", "", 8},                  // 40 bits, no partial group
        {std::string(32, 'x'), "", 52},
        {"ação ÿ", "", 10},
    };
    for (const Case& c : cases) {
        const std::string scrambled = TLibSystemSecurity::EncodeBase31(c.text);
        if (!c.scrambled.empty()) {
            EXPECT_EQ(scrambled, c.scrambled) << c.text;
        }
        EXPECT_EQ(scrambled.size(), c.length) << c.text;
        EXPECT_EQ(scrambled.find_first_not_of(TLibSystemSecurity::Alphabet()), std::string::npos)
            << c.text;
        EXPECT_EQ(TLibSystemSecurity::DecodeBase31(scrambled), c.text) << c.text;
    }
    EXPECT_EQ(TLibSystemSecurity::Alphabet().size(), 32u);
}

TEST(LibSystemSecurityTest, UnscramblingSkipsWhatIsNotInTheAlphabet) {
    const std::string scrambled = TLibSystemSecurity::EncodeBase31("S1MARIA");
    std::string noisy = scrambled;
    noisy.insert(3, "a");
    noisy.insert(0, "-");
    EXPECT_EQ(TLibSystemSecurity::DecodeBase31(noisy), "S1MARIA");
    // A character above 255 keeps only its leading 8 bits: it does not come back.
    EXPECT_NE(TLibSystemSecurity::DecodeBase31(TLibSystemSecurity::EncodeBase31("€")), "€");
    // A trailing partial group is dropped.
    EXPECT_EQ(TLibSystemSecurity::DecodeBase31(scrambled.substr(0, 3)), "S");
}

}  // namespace lib_system_security_tests
