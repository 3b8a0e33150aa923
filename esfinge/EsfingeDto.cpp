/*
 * Turns strings, integers and dates into the JSON fragments that the header's field tables append,
 * and turns parsed JSON values back into member values. On the way out, Text takes code points
 * from NextCode and hands those outside printable ASCII to Escape, while DateText returns bare
 * text that the header's field writer passes through Text for its quotes. On the way in, the
 * Detail functions answer a value of the wrong kind with the null integer, an empty string or an
 * empty date. No state is kept between calls.
 */
#include "esfinge/EsfingeDto.hpp"

#include <cmath>
#include <cstdio>

namespace EsfingeWire {

namespace {

void Escape(uint32_t ACode, std::string& AOut) {
    // Six characters and the terminator need 7 bytes. Text splits codes from 0x10000 up before
    // calling, so four hex digits are enough.
    char buffer[8];
    std::snprintf(buffer, sizeof buffer, "\\u%04X", static_cast<unsigned>(ACode));
    AOut += buffer;
}

// The next code point of UTF-8 text; a byte that starts no valid sequence stands for itself
// (Latin-1 text read from the database).
uint32_t NextCode(std::string_view AText, size_t& AAt) {
    const auto byte = [&](size_t i) { return static_cast<unsigned char>(AText[i]); };
    const unsigned char first = byte(AAt);
    // The lead byte gives the length; a stray continuation byte (0x80 to 0xBF) gets length 1 and
    // is returned as it is.
    size_t length = first >= 0xF0 ? 4 : first >= 0xE0 ? 3 : first >= 0xC0 ? 2 : 1;
    if (length > 1 && AAt + length <= AText.size()) {
        // The mask keeps the lead byte's payload bits: for C3 A9 the length is 2, 0xC3 & 0x1F is
        // 3, and (3 << 6) | 0x29 gives 0xE9.
        uint32_t code = first & (0xFF >> (length + 1));
        bool valid = true;
        for (size_t i = 1; i < length; ++i) {
            if ((byte(AAt + i) & 0xC0) != 0x80) {
                valid = false;
                break;
            }
            code = (code << 6) | (byte(AAt + i) & 0x3F);
        }
        if (valid) {
            AAt += length;
            return code;
        }
    }
    // A cut or broken sequence uses up one byte only, so the bytes after it are read afresh and
    // the caller's loop still advances.
    ++AAt;
    return first;
}

}  // namespace

std::string Text(std::string_view AText) {
    std::string out = "\"";
    size_t at = 0;
    while (at < AText.size()) {
        const uint32_t code = NextCode(AText, at);
        switch (code) {
        case '"': out += "\\\""; break;
        case '\\': out += "\\\\"; break;
        case '/': out += "\\/"; break;
        case '\b': out += "\\b"; break;
        case '\f': out += "\\f"; break;
        case '\n': out += "\\n"; break;
        case '\r': out += "\\r"; break;
        case '\t': out += "\\t"; break;
        default:
            if (code < 0x20 || (code > 0x7E && code < 0x10000)) {
                Escape(code, out);
            } else if (code >= 0x10000) {
                // JSON writes codes above 0xFFFF as a surrogate pair: 0x1F600 leaves v = 0xF600,
                // whose upper bits give D83D and lower ten bits DE00.
                const uint32_t v = code - 0x10000;
                Escape(0xD800 + (v >> 10), out);
                Escape(0xDC00 + (v & 0x3FF), out);
            } else {
                out += static_cast<char>(code);
            }
        }
    }
    out += '"';
    return out;
}

std::string Integer(int AValue) {
    return AValue == kNullInt ? "null" : std::to_string(AValue);
}

std::string DateText(TDateTime AValue, bool ASuppressZero) {
    if (ASuppressZero && AValue.Value == 0)
        return "";
    return FormatDateTime("yyyy-mm-dd\"T\"hh:nn:ss.zzz\"Z\"", AValue);
}

std::string DayNumber(TDateTime AValue) {
    char buffer[40];
    std::snprintf(buffer, sizeof buffer, "%.15g", AValue.Value);
    return buffer;
}

std::string PlainSlashes(std::string AText) {
    std::string out;
    out.reserve(AText.size());
    for (size_t i = 0; i < AText.size(); ++i) {
        // Escapes are copied in pairs, so the second backslash of an escaped backslash is not
        // taken as the start of an escaped slash that follows it.
        if (AText[i] == '\\' && i + 1 < AText.size()) {
            if (AText[i + 1] == '/') {
                out += '/';
            } else {
                out += AText[i];
                out += AText[i + 1];
            }
            ++i;
        } else {
            out += AText[i];
        }
    }
    return out;
}

}  // namespace EsfingeWire

namespace EsfingeDto::Detail {

int IntegerOf(const TJson& AValue) {
    if (AValue.is_number_integer()) {
        const auto value = AValue.get<int64_t>();
        return value < INT32_MIN || value > INT32_MAX ? kNullInt : static_cast<int>(value);
    }
    if (AValue.is_number_float()) {
        const double value = AValue.get<double>();
        // The 2.1e9 bound lies inside the int range, which keeps the cast defined; the fraction is
        // dropped towards zero, so 12.9 gives 12.
        return std::isfinite(value) && std::fabs(value) < 2.1e9 ? static_cast<int>(value) : kNullInt;
    }
    return kNullInt;
}

std::string StringOf(const TJson& AValue) {
    if (AValue.is_string())
        return AValue.get<std::string>();
    // A number sent where text is expected keeps its JSON spelling, so 12 becomes "12".
    if (AValue.is_number())
        return AValue.dump();
    return {};
}

TDateTime DateOf(const TJson& AValue) {
    if (AValue.is_number())
        return TDateTime(AValue.get<double>());
    if (AValue.is_string()) {
        if (const auto date = TryISO8601ToDate(AValue.get<std::string>()))
            return *date;
    }
    return TDateTime();
}

}  // namespace EsfingeDto::Detail
