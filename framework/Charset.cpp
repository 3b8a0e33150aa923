#include "framework/Charset.hpp"

#include <iconv.h>

#include <cerrno>
#include <stdexcept>

namespace TCharset {

namespace CharsetDetail {

bool IsUndefinedCp1252(unsigned char c) {
    return c == 0x81 || c == 0x8D || c == 0x8F || c == 0x90 || c == 0x9D;
}

// One conversion descriptor per thread and direction: iconv_t keeps state and may not be
// shared between threads, and opening one for every value would cost more than converting it.
class TConverter {
public:
    TConverter(const char* to, const char* from) : FHandle(iconv_open(to, from)) {
        if (FHandle == reinterpret_cast<iconv_t>(-1))
            throw std::runtime_error(std::string("Conversão de caracteres indisponível: ") + from +
                                     " -> " + to);
    }
    ~TConverter() { iconv_close(FHandle); }
    TConverter(const TConverter&) = delete;
    TConverter& operator=(const TConverter&) = delete;

    // Converts as much as iconv can; AOnRefused handles the input at the point where it stops
    // (an invalid or unconvertible sequence) and says how many bytes it consumed.
    template <typename TOnRefused>
    std::string Convert(std::string_view text, TOnRefused onRefused) {
        iconv(FHandle, nullptr, nullptr, nullptr, nullptr);
        std::string result;
        result.reserve(text.size() * 2);
        char buffer[1024];
        size_t pos = 0;
        while (pos < text.size()) {
            char* in = const_cast<char*>(text.data() + pos);
            size_t inLeft = text.size() - pos;
            char* out = buffer;
            size_t outLeft = sizeof(buffer);
            const size_t done = iconv(FHandle, &in, &inLeft, &out, &outLeft);
            const int error = errno;
            result.append(buffer, static_cast<size_t>(out - buffer));
            pos = text.size() - inLeft;
            if (done != static_cast<size_t>(-1) || error == E2BIG)
                continue;
            // EILSEQ, or EINVAL for a sequence cut short at the end.
            pos += onRefused(text, pos, result);
            iconv(FHandle, nullptr, nullptr, nullptr, nullptr);
        }
        return result;
    }

private:
    iconv_t FHandle;
};

}  // namespace CharsetDetail

TCodePoint NextCodePoint(std::string_view AText, size_t APos) {
    const auto byte = [&](size_t i) { return static_cast<unsigned char>(AText[i]); };
    const unsigned char lead = byte(APos);
    const TCodePoint invalid{lead, 1, false};
    if (lead < 0x80)
        return {lead, 1, true};

    size_t length = 0;
    char32_t value = 0, minimum = 0;
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2, value = lead & 0x1F, minimum = 0x80;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3, value = lead & 0x0F, minimum = 0x800;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4, value = lead & 0x07, minimum = 0x10000;
    } else {
        return invalid;
    }
    if (APos + length > AText.size())
        return invalid;
    for (size_t i = 1; i < length; ++i) {
        const unsigned char next = byte(APos + i);
        if ((next & 0xC0) != 0x80)
            return invalid;
        value = (value << 6) | (next & 0x3F);
    }
    if (value < minimum || value > 0x10FFFF || (value >= 0xD800 && value <= 0xDFFF))
        return invalid;
    return {value, length, true};
}

void AppendUtf8(std::string& AOut, char32_t c) {
    if (c < 0x80) {
        AOut.push_back(static_cast<char>(c));
    } else if (c < 0x800) {
        AOut.push_back(static_cast<char>(0xC0 | (c >> 6)));
        AOut.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    } else if (c < 0x10000) {
        AOut.push_back(static_cast<char>(0xE0 | (c >> 12)));
        AOut.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
        AOut.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    } else {
        AOut.push_back(static_cast<char>(0xF0 | (c >> 18)));
        AOut.push_back(static_cast<char>(0x80 | ((c >> 12) & 0x3F)));
        AOut.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
        AOut.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    }
}

std::string Utf8ToCp1252(std::string_view AText) {
    // No transliteration: it would turn look-alikes such as U+02BC or U+FF07 into an apostrophe
    // after a literal was quoted. What CP1252 lacks becomes "?".
    thread_local CharsetDetail::TConverter converter("CP1252", "UTF-8");
    const auto onRefused = [](std::string_view text, size_t pos, std::string& out) {
        const TCodePoint cp = NextCodePoint(text, pos);
        out.push_back(cp.Valid ? '?' : text[pos]);  // an invalid byte is a CP1252 byte already
        return cp.Length;
    };
    // The converter refuses the control characters of the five undefined bytes, so they are
    // taken out first and written as their bytes.
    std::string result;
    size_t start = 0;
    for (size_t pos = 0; pos + 1 < AText.size(); ++pos) {
        const unsigned char next = static_cast<unsigned char>(AText[pos + 1]);
        if (static_cast<unsigned char>(AText[pos]) != 0xC2 ||
            !CharsetDetail::IsUndefinedCp1252(next))
            continue;
        result += converter.Convert(AText.substr(start, pos - start), onRefused);
        result.push_back(static_cast<char>(next));
        start = pos + 2;
        ++pos;
    }
    return result + converter.Convert(AText.substr(start), onRefused);
}

std::string Cp1252ToUtf8(std::string_view AText) {
    thread_local CharsetDetail::TConverter converter("UTF-8", "CP1252");
    return converter.Convert(AText, [](std::string_view text, size_t pos, std::string& out) {
        AppendUtf8(out, static_cast<unsigned char>(text[pos]));
        return size_t{1};
    });
}

std::string Unstorable(std::string_view AText) {
    // The characters CP1252 has besides Latin-1's: 0x80 to 0x9F but for its five undefined
    // bytes, which stand for the control characters of the same number.
    static const std::u32string kExtra = U"\u20AC\u201A\u0192\u201E\u2026\u2020\u2021\u02C6"
                                         U"\u2030\u0160\u2039\u0152\u017D\u2018\u2019\u201C"
                                         U"\u201D\u2022\u2013\u2014\u02DC\u2122\u0161\u203A"
                                         U"\u0153\u017E\u0178";
    std::u32string seen;
    std::string found;
    for (size_t pos = 0; pos < AText.size();) {
        const TCodePoint c = NextCodePoint(AText, pos);
        pos += c.Length;
        if (!c.Valid || c.Value <= 0xFF || kExtra.find(c.Value) != std::u32string::npos ||
            seen.find(c.Value) != std::u32string::npos)
            continue;
        seen.push_back(c.Value);
        if (!found.empty())
            found += ' ';
        AppendUtf8(found, c.Value);
    }
    return found;
}

std::string Utf8Left(std::string_view AText, size_t ACharacters) {
    size_t pos = 0;
    for (size_t taken = 0; taken < ACharacters && pos < AText.size(); ++taken)
        pos += NextCodePoint(AText, pos).Length;
    return std::string(AText.substr(0, pos));
}

}  // namespace TCharset
