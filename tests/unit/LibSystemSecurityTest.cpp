#include <gtest/gtest.h>

#include <string>

#include "framework/SystemConfig.hpp"
#include "server/core/LibSystemSecurity.hpp"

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

// The user names the user-save routes refuse: those whose login reads as another system's
// and the server's own server login, for the system codes 1 and 19.
TEST(LibSystemSecurityTest, ReservedUserNames) {
    struct Case {
        int system;
        std::string name;
        bool siblingShaped;  // MakesSiblingLogin
        bool refused;        // IsRefusedUserName
    };
    const Case cases[] = {
        {1, "maria", false, false},
        {1, "9X", true, true},           // "S19X": system 19's shape
        {1, " #9compras ", true, true},  // "#" and blanks do not hide it
        {1, "contabil", false, true},    // the server's own login "S1CONTABIL"
        {1, "CONTABILIDADE", false, false},
        {1, "3FOLHA", false, false},     // "S13FOLHA" is no system's
        {19, "X", false, false},         // "S19X" on system 19 is its own
        {19, "compras", false, true},
    };
    const int own = Settings().SystemCode;
    for (const Case& c : cases) {
        Settings().SystemCode = c.system;
        EXPECT_EQ(TLibSystemSecurity::MakesSiblingLogin(c.name), c.siblingShaped) << c.name;
        EXPECT_EQ(TLibSystemSecurity::IsRefusedUserName(c.name), c.refused) << c.name;
    }
    Settings().SystemCode = own;
    EXPECT_EQ(TLibSystemSecurity::SystemServerLogin(3), "S3FOLHA");
    EXPECT_EQ(TLibSystemSecurity::SystemServerLogin(7), "");
}

}  // namespace lib_system_security_tests
