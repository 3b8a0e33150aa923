#include <gtest/gtest.h>

#include "framework/Charset.hpp"
#include "framework/TextHelpers.hpp"

namespace text_helpers_tests {

using namespace TLibFunctions;

TEST(TextHelpersTest, KeepsDigitsAndAmounts) {
    EXPECT_EQ(SomenteNumero(" (48) 3222-1234 "), "4832221234");
    EXPECT_EQ(SomenteNumero("ação"), "");

    struct Case {
        const char* text;
        bool onlyDigits;
        const char* expected;
    };
    const Case cases[] = {
        {"-1.234,56", false, "-1234,56"},
        {"-1.234,56", true, "123456"},
        {"(1.234,56)", false, "-1234,56"},
        {"R$ 10,00", false, "10,00"},
        {"12-", false, "-12"},
        {"", false, ""},
    };
    for (const auto& c : cases) EXPECT_EQ(TrimStr(c.text, c.onlyDigits), c.expected) << c.text;
}

TEST(TextHelpersTest, PadsByCharactersNotBytes) {
    struct Case {
        const char* text;
        int size;
        const char* filler;
        const char* left;
        const char* right;
    };
    const Case cases[] = {
        {"7", 3, "0", "007", "700"},    {"1234", 3, "0", "1234", "1234"},
        {"ão", 4, "*", "**ão", "ão**"}, {"", 2, "x", "xx", "xx"},
        {"abc", 0, "x", "abc", "abc"},  {"abc", -1, "x", "abc", "abc"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(LPad(c.text, c.size, c.filler[0]), c.left) << c.text;
        EXPECT_EQ(RPad(c.text, c.size, c.filler), c.right) << c.text;
    }
    EXPECT_EQ(RPad("ab", 5, "xy"), "abxyx");
    EXPECT_EQ(RPad("a", 3, "é"), "aéé");
    EXPECT_EQ(RPad("ab", 5, ""), "ab");
    EXPECT_EQ(Preenchebrancos("12", 4), "  12");

    EXPECT_EQ(RetiraZeroInicial("007"), "07");
    EXPECT_EQ(RetiraZeroInicial("0"), "");
    EXPECT_EQ(RetiraZeroInicial("10"), "10");
    EXPECT_EQ(RetiraZeroInicial(""), "");
}

TEST(TextHelpersTest, SplitsAndSearches) {
    struct Case {
        const char* text;
        const char* separator;
        int piece;
        const char* expected;
    };
    const Case cases[] = {
        {"a;b;c", ";", 1, "b"}, {"a;b;c", ";", 3, ""}, {"a;b;c", ";", 0, "a"},
        {"a;b;c", ";", 2, "c"}, {"a;;c", ";", 1, ""},  {"", ";", 0, ""},
        {"a;b", ";", -1, ""},   {"abc", "", 0, "abc"}, {"x§y", "§", 1, "y"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(SubString(c.text, c.separator, c.piece), c.expected) << c.text << " " << c.piece;

    EXPECT_TRUE(ContainsString("Nota de Empenho", {"x", "EMPENHO"}, true));
    EXPECT_FALSE(ContainsString("Nota de Empenho", {"EMPENHO"}, false));
    EXPECT_TRUE(ContainsString("Nota de Empenho", {"Empenho"}));
    EXPECT_FALSE(ContainsString("abc", {""}, false));  // an empty item matches nothing
    EXPECT_FALSE(ContainsString("abc", {}, true));
}

TEST(TextHelpersTest, ReCasesPortugueseLetters) {
    const char* small = "çáàãâäéèêëíìîïóòôõöúùûüñýÿ";
    EXPECT_EQ(UpperCaseMesmo(small), "ÇÁÀÃÂÄÉÈÊËÍÌÎÏÓÒÔÕÖÚÙÛÜÑÝY");
    EXPECT_EQ(LowerCaseMesmo("ÁÀÂÃÄÉÈÊËÍÌÎÏÓÒÔÕÖÚÙÛÜÇÝÑ"), "áàâãäéèêëíìîïóòôõöúùûüçýñ");

    struct Case {
        const char* text;
        const char* upper;
        const char* lower;
    };
    const Case cases[] = {
        {"ação", "AÇÃO", "ação"},
        {" Ação\t", " AÇÃO\t", "ação"},  // only the lower case trims
        {"YARA", "YARA", "yara"},        // a plain Y never becomes ÿ
        {"straße", "STRAßE", "straße"},  // letters outside the tables are kept
        {"a\xe9", "A\xe9", "a\xe9"},     // a byte that is no UTF-8 passes through
    };
    for (const auto& c : cases) {
        EXPECT_EQ(UpperCaseMesmo(c.text), c.upper) << c.text;
        EXPECT_EQ(LowerCaseMesmo(c.text), c.lower) << c.text;
    }
}

TEST(TextHelpersTest, WritesNamesInProperCase) {
    struct Case {
        const char* text;
        const char* expected;
    };
    const Case cases[] = {
        {"JOSÉ DA SILVA II", "José da Silva II"},
        {"maria d'avila dos santos", "Maria D'Avila dos Santos"},
        {"  ana   de  souza ", "Ana de Souza"},
        {"escola civil di mil", "Escola CIVIL DI MIL"},
        {"ÉRICA E ÍTALO", "Érica e Ítalo"},
        {"joão xxiii", "João XXIII"},
        {"o'neil", "O'Neil"},
        {"", ""},
    };
    for (const auto& c : cases) EXPECT_EQ(PriMaiuscula(c.text), c.expected) << c.text;
}

TEST(TextHelpersTest, CleansNamesForLogins) {
    struct Case {
        const char* text;
        const char* expected;
    };
    const Case cases[] = {
        {"João/Silva*", "JoaoSilva"},
        {"a\"b*c/d:e<f>g?h\\i|j", "abcdefghij"},
        {"ÇÃO ñ ÿ Ý", "CAO n y Y"},
        {"user_1.x", "user_1.x"},
    };
    for (const auto& c : cases) EXPECT_EQ(RemoveCaracterNome(c.text), c.expected) << c.text;

    struct Check {
        const char* text;
        bool plain;
    };
    const Check checks[] = {{"", true},     {"abc_XYZ_09", true}, {"ação", false},
                            {"a b", false}, {"a-b", false},       {"a'b", false}};
    for (const auto& c : checks) EXPECT_EQ(verificaCaracterEspecial(c.text), c.plain) << c.text;
}

TEST(TextHelpersTest, ReadsAndReplacesBetweenTags) {
    const std::string text = "x<a>1</a>y<a>2</a>z";
    struct Case {
        int position;
        const char* newValue;
        bool withTags, modelXml;
        const char* expected;
    };
    const Case cases[] = {
        {1, "", false, false, "1"},
        {-1, "", false, false, "2"},
        {-2, "", false, false, "1"},
        {3, "", false, false, ""},
        {-3, "", false, false, ""},
        {0, "", false, false, ""},
        {2, "", true, false, "<a>2</a>"},
        {1, "9", false, false, "<a>9<a>2</a>"},
        {1, "9", false, true, "<a>9</a><a>2</a>"},
        {-1, "N", false, false, "<a>1<a>N</a>"},
        {3, "N", false, true, ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(
            ExtractTagsBetween(text, c.position, "<a>", "</a>", c.newValue, c.withTags, c.modelXml),
            c.expected)
            << c.position << " " << c.newValue;

    EXPECT_EQ(ExtractTagsBetween("<a>1</a><a>2", -1, "<a>", "</a>"), "1");  // no end, no item
    EXPECT_EQ(ExtractTagsBetween("[b]x[/b]", 1, "[b]", "[/b]"), "x");
    EXPECT_EQ(ExtractTagsBetween("<a></a>", 1, "<a>", "</a>", "", true), "<a></a>");
    EXPECT_EQ(ExtractTagsBetween("abc", 1, "", ""), "");
}

TEST(CharsetTest, ConvertsAtTheDatabaseEdge) {
    struct Case {
        std::string utf8;
        std::string cp1252;
    };
    const Case cases[] = {
        {"ação €", "a\xe7\xe3o \x80"},
        {"“aspas” – ÿ",
         "\x93"
         "aspas\x94 \x96 \xff"},
        {"", ""},
        {"\xc2\x81", "\x81"},  // undefined in CP1252: kept as the same control character
        {"x\xc2\x9d"
         "ç",
         "x\x9d\xe7"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(TCharset::Utf8ToCp1252(c.utf8), c.cp1252) << c.utf8;
        EXPECT_EQ(TCharset::Cp1252ToUtf8(c.cp1252), c.utf8) << c.utf8;
    }

    EXPECT_EQ(TCharset::Utf8ToCp1252("a中b😀"), "a?b?");
    // Apostrophe look-alikes never become an apostrophe (which would close a quoted literal).
    EXPECT_EQ(TCharset::Utf8ToCp1252("\u02bc\u02c8\u201b\uff07\u2032ł"), "??????");
    // Bytes that are no UTF-8 are CP1252 already: kept, also when cut short at the end.
    EXPECT_EQ(TCharset::Utf8ToCp1252("a\xe9z"), "a\xe9z");
    EXPECT_EQ(TCharset::Utf8ToCp1252("ç\xc3"), "\xe7\xc3");
    EXPECT_EQ(TCharset::Utf8ToCp1252("\xc0\xaf\xed\xa0\x80"), "\xc0\xaf\xed\xa0\x80");

    std::string longUtf8, longCp1252;
    for (int i = 0; i < 3000; ++i) longUtf8 += "ç€", longCp1252 += "\xe7\x80";
    EXPECT_EQ(TCharset::Utf8ToCp1252(longUtf8), longCp1252);
    EXPECT_EQ(TCharset::Cp1252ToUtf8(longCp1252), longUtf8);
}

TEST(CharsetTest, DecodesOnlyValidUtf8) {
    struct Case {
        const char* text;
        char32_t value;
        size_t length;
        bool valid;
    };
    const Case cases[] = {
        {"a", U'a', 1, true},
        {"ç", U'ç', 2, true},
        {"€", U'€', 3, true},
        {"😀", U'😀', 4, true},
        {"\xc0\xaf", 0xC0, 1, false},          // overlong "/"
        {"\xed\xa0\x80", 0xED, 1, false},      // surrogate
        {"\xf4\x90\x80\x80", 0xF4, 1, false},  // beyond U+10FFFF
        {"\xe2\x82", 0xE2, 1, false},          // cut short
        {"\x80", 0x80, 1, false},
    };
    for (const auto& c : cases) {
        const auto cp = TCharset::NextCodePoint(c.text, 0);
        EXPECT_EQ(cp.Value, c.value) << c.text;
        EXPECT_EQ(cp.Length, c.length) << c.text;
        EXPECT_EQ(cp.Valid, c.valid) << c.text;
        if (c.valid) {
            std::string encoded;
            TCharset::AppendUtf8(encoded, cp.Value);
            EXPECT_EQ(encoded, c.text);
        }
    }
}

// A text cut to a column's size keeps whole characters: the column counts characters.
TEST(TextHelpersTest, CutsByCharactersNotBytes) {
    const struct {
        std::string Text;
        size_t Characters;
        std::string Kept;
    } cases[] = {
        {std::string(497, 'a') + "ção", 500, std::string(497, 'a') + "ção"},
        {std::string(497, 'a') + "çãoX", 500, std::string(497, 'a') + "ção"},
        {std::string(498, 'a') + "ção", 500, std::string(498, 'a') + "çã"},
        {"ação", 2, "aç"},
        {"a😀b", 2, "a😀"},
        {"abc", 10, "abc"},
        {"", 3, ""},
        {"abc", 0, ""},
        // A byte that is no UTF-8 is one character, as the conversion to the database takes it.
        {"a\xE9" "b", 2, "a\xE9"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(TCharset::Utf8Left(c.Text, c.Characters), c.Kept) << c.Text.size();
}

}  // namespace text_helpers_tests
