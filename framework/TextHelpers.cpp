#include "framework/TextHelpers.hpp"

#include <array>
#include <cstdint>

#include "framework/Ascii.hpp"
#include "framework/Charset.hpp"

namespace TLibFunctions {

namespace TextHelpersDetail {

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

// The platform's Trim: everything up to the blank goes at both ends.
std::string_view TrimView(std::string_view text) {
    while (!text.empty() && static_cast<unsigned char>(text.front()) <= ' ') text.remove_prefix(1);
    while (!text.empty() && static_cast<unsigned char>(text.back()) <= ' ') text.remove_suffix(1);
    return text;
}

std::u32string Decode(std::string_view text) {
    std::u32string result;
    result.reserve(text.size());
    for (size_t pos = 0; pos < text.size();) {
        const auto cp = TCharset::NextCodePoint(text, pos);
        result.push_back(cp.Value);
        pos += cp.Length;
    }
    return result;
}

size_t Length(std::string_view text) {
    size_t count = 0;
    for (size_t pos = 0; pos < text.size(); ++count)
        pos += TCharset::NextCodePoint(text, pos).Length;
    return count;
}

// The letter tables, position by position. ÿ has no Latin-1 capital: it becomes a plain Y.
// The lower-case table maps a plain Y to ÿ, but that entry never applies: A to Z are lowered
// first, so no Y is left when the accented capitals are replaced.
constexpr std::string_view kSmallAccented = "çáàãâäéèêëíìîïóòôõöúùûüñýÿ";
constexpr std::string_view kSmallAccentedUpper = "ÇÁÀÃÂÄÉÈÊËÍÌÎÏÓÒÔÕÖÚÙÛÜÑÝY";
constexpr std::string_view kCapitalAccented = "ÁÀÂÃÄÉÈÊËÍÌÎÏÓÒÔÕÖÚÙÛÜÇÝYÑ";
constexpr std::string_view kCapitalAccentedLower = "áàâãäéèêëíìîïóòôõöúùûüçýÿñ";
constexpr std::string_view kNameAccented = "çáàãâäéèêëíìîïóòôõöúùûüñýÿÇÁÀÃÂÄÉÈÊËÍÌÎÏÓÒÔÕÖÚÙÛÜÑÝ";
constexpr std::string_view kNamePlain = "caaaaaeeeeiiiiooooouuuunyyCAAAAAEEEEIIIIOOOOOUUUUNY";

struct TLetterMap {
    std::u32string From, To;

    TLetterMap(std::string_view from, std::string_view to) : From(Decode(from)), To(Decode(to)) {}

    char32_t Map(char32_t c) const {
        const auto at = From.find(c);
        return at == std::u32string::npos || at >= To.size() ? c : To[at];
    }
};

const TLetterMap& UpperMap() {
    static const TLetterMap map(kSmallAccented, kSmallAccentedUpper);
    return map;
}
const TLetterMap& LowerMap() {
    static const TLetterMap map(kCapitalAccented, kCapitalAccentedLower);
    return map;
}
const TLetterMap& PlainMap() {
    static const TLetterMap map(kNameAccented, kNamePlain);
    return map;
}

// Re-cases ASCII with asciiStep and maps the other valid characters; invalid bytes are copied
// as they came.
template <typename TAsciiStep>
std::string MapLetters(std::string_view text, const TLetterMap& map, TAsciiStep asciiStep) {
    std::string result;
    result.reserve(text.size());
    for (size_t pos = 0; pos < text.size();) {
        const auto cp = TCharset::NextCodePoint(text, pos);
        if (!cp.Valid)
            result.push_back(text[pos]);
        else if (cp.Value < 0x80)
            result.push_back(asciiStep(static_cast<char>(cp.Value)));
        else
            TCharset::AppendUtf8(result, map.Map(cp.Value));
        pos += cp.Length;
    }
    return result;
}

char AsciiUpper(char c) {
    return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
}
char AsciiLower(char c) {
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

bool IsRomanNumeral(std::string_view word) {
    for (char c : word) {
        switch (AsciiUpper(c)) {
            case 'I':
            case 'V':
            case 'X':
            case 'L':
            case 'C':
            case 'D':
            case 'M':
                break;
            default:
                return false;
        }
    }
    return true;
}

bool IsParticle(std::string_view word) {
    static constexpr std::array<std::string_view, 8> kParticles = {"de", "dos", "da", "e",
                                                                   "di", "do",  "du", "das"};
    for (auto particle : kParticles)
        if (word == particle)
            return true;
    return false;
}

std::string ProperWord(std::string_view word) {
    if (word.empty())
        return {};
    if (IsRomanNumeral(word))
        return TAscii::Upper(word);
    if (IsParticle(word))
        return std::string(word);
    const size_t first = TCharset::NextCodePoint(word, 0).Length;
    return UpperCaseMesmo(word.substr(0, first)) + std::string(word.substr(first));
}

std::string Repeat(std::string_view filler, size_t count) {
    std::string result;
    if (filler.empty())
        return result;
    const std::u32string chars = Decode(filler);
    for (size_t i = 0; i < count; ++i) TCharset::AppendUtf8(result, chars[i % chars.size()]);
    return result;
}

}  // namespace TextHelpersDetail

std::string SomenteNumero(std::string_view AValue) {
    std::string result;
    for (char c : AValue)
        if (TextHelpersDetail::IsDigit(c))
            result.push_back(c);
    return result;
}

std::string TrimStr(std::string_view Atexto, bool ASomenteDigitos) {
    std::string result;
    bool negative = false;
    for (char c : Atexto) {
        if (TextHelpersDetail::IsDigit(c) || (c == ',' && !ASomenteDigitos))
            result.push_back(c);
        else if (c == '-' || c == '(')
            negative = true;
    }
    if (negative && !ASomenteDigitos)
        result.insert(result.begin(), '-');
    return result;
}

std::string LPad(std::string_view value, int Tamanho, char caractere) {
    const size_t length = TextHelpersDetail::Length(value);
    if (Tamanho <= 0 || length >= static_cast<size_t>(Tamanho))
        return std::string(value);
    return std::string(static_cast<size_t>(Tamanho) - length, caractere) + std::string(value);
}

std::string RPad(std::string_view value, int Tamanho, std::string_view caractere) {
    const size_t length = TextHelpersDetail::Length(value);
    if (Tamanho <= 0 || length >= static_cast<size_t>(Tamanho))
        return std::string(value);
    return std::string(value) +
           TextHelpersDetail::Repeat(caractere, static_cast<size_t>(Tamanho) - length);
}

std::string Preenchebrancos(std::string_view Str, int Tam) {
    return LPad(Str, Tam, ' ');
}

std::string RetiraZeroInicial(std::string_view P_CAMPO) {
    if (!P_CAMPO.empty() && P_CAMPO.front() == '0')
        P_CAMPO.remove_prefix(1);
    return std::string(P_CAMPO);
}

std::string SubString(std::string_view Texto, std::string_view Separador, int Sequencia) {
    if (Sequencia < 0)
        return {};
    if (Separador.empty())
        return Sequencia == 0 ? std::string(Texto) : std::string();
    size_t start = 0;
    for (int piece = 0;; ++piece) {
        const size_t end = Texto.find(Separador, start);
        if (piece == Sequencia)
            return std::string(
                Texto.substr(start, end == std::string_view::npos ? end : end - start));
        if (end == std::string_view::npos)
            return {};
        start = end + Separador.size();
    }
}

bool ContainsString(std::string_view ASource, const std::vector<std::string>& aList,
                    bool AForceUpper) {
    const std::string source = AForceUpper ? TAscii::Upper(ASource) : std::string(ASource);
    for (const auto& item : aList) {
        if (item.empty())
            continue;
        if (source.find(AForceUpper ? TAscii::Upper(item) : item) != std::string::npos)
            return true;
    }
    return false;
}

std::string UpperCaseMesmo(std::string_view AValue) {
    return TextHelpersDetail::MapLetters(AValue, TextHelpersDetail::UpperMap(),
                                         TextHelpersDetail::AsciiUpper);
}

std::string LowerCaseMesmo(std::string_view AValue) {
    return TextHelpersDetail::MapLetters(TextHelpersDetail::TrimView(AValue),
                                         TextHelpersDetail::LowerMap(),
                                         TextHelpersDetail::AsciiLower);
}

std::string PriMaiuscula(std::string_view AValue) {
    const std::string lowered = LowerCaseMesmo(AValue);
    std::string result;
    std::string word;
    // The separators are written back as they stood (blanks already collapsed), which joins
    // words by one blank and keeps an apostrophe with no blank after it.
    for (size_t i = 0; i <= lowered.size(); ++i) {
        const bool atEnd = i == lowered.size();
        const char c = atEnd ? '\0' : lowered[i];
        if (!atEnd && c != ' ' && c != '\'') {
            word.push_back(c);
            continue;
        }
        result += TextHelpersDetail::ProperWord(word);
        word.clear();
        if (atEnd)
            break;
        if (c == '\'' || (!result.empty() && result.back() != ' '))
            result.push_back(c);
    }
    return result;
}

std::string RemoveCaracterNome(std::string_view AValue) {
    std::string result;
    result.reserve(AValue.size());
    const auto& plain = TextHelpersDetail::PlainMap();
    for (size_t pos = 0; pos < AValue.size();) {
        const auto cp = TCharset::NextCodePoint(AValue, pos);
        if (!cp.Valid) {
            result.push_back(AValue[pos]);
        } else {
            switch (cp.Value) {
                case '"':
                case '*':
                case '/':
                case ':':
                case '<':
                case '>':
                case '?':
                case '\\':
                case '|':
                    break;
                default:
                    TCharset::AppendUtf8(result, plain.Map(cp.Value));
            }
        }
        pos += cp.Length;
    }
    return result;
}

bool verificaCaracterEspecial(std::string_view Str) {
    for (char c : Str) {
        const bool ok = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') ||
                        TextHelpersDetail::IsDigit(c) || c == '_';
        if (!ok)
            return false;
    }
    return true;
}

std::string ExtractTagsBetween(std::string_view AValue, int APosition, std::string_view ATagStart,
                               std::string_view ATagEnd, std::string_view ANewValue, bool AWithTags,
                               bool AModelXML) {
    // Empty tags would match everywhere without moving on: such a text has no items.
    if (ATagStart.empty() || ATagEnd.empty())
        return {};
    std::vector<std::string> items;
    for (size_t pos = 0;;) {
        const size_t start = AValue.find(ATagStart, pos);
        if (start == std::string_view::npos)
            break;
        const size_t content = start + ATagStart.size();
        const size_t end = AValue.find(ATagEnd, content);
        if (end == std::string_view::npos)
            break;
        items.emplace_back(AValue.substr(content, end - content));
        pos = end + ATagEnd.size();
    }

    const int count = static_cast<int>(items.size());
    if (APosition == 0 || APosition > count || APosition < -count)
        return {};
    const size_t chosen = static_cast<size_t>(APosition > 0 ? APosition - 1 : count + APosition);

    if (ANewValue.empty()) {
        if (!AWithTags)
            return items[chosen];
        return std::string(ATagStart) + items[chosen] + std::string(ATagEnd);
    }

    items[chosen] = std::string(ANewValue);
    std::string result;
    for (size_t i = 0; i < items.size(); ++i) {
        result += ATagStart;
        result += items[i];
        if (AModelXML || i + 1 == items.size())
            result += ATagEnd;
    }
    return result;
}

}  // namespace TLibFunctions
