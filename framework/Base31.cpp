#include "framework/Base31.hpp"

#include "framework/Charset.hpp"

namespace TBase31 {

std::string_view Alphabet() {
    return "0123456789ABCDEFGHJKMNPQRSTVWXYZ";
}

std::string Encode(const std::string& AValue) {
    const std::string_view alphabet = Alphabet();
    std::string result;
    unsigned buffer = 0;  // bits not written yet, in the low end
    int bits = 0;
    for (size_t pos = 0; pos < AValue.size();) {
        const TCharset::TCodePoint cp = TCharset::NextCodePoint(AValue, pos);
        pos += cp.Length;
        char32_t code = cp.Value;
        while (code > 0xFF) code >>= 1;  // the leading 8 binary digits
        buffer = (buffer << 8) | static_cast<unsigned>(code);
        bits += 8;
        while (bits >= 5) {
            bits -= 5;
            result.push_back(alphabet[(buffer >> bits) & 0x1F]);
        }
        buffer &= (1u << bits) - 1;
    }
    if (bits > 0)
        result.push_back(alphabet[(buffer << (5 - bits)) & 0x1F]);
    return result;
}

std::string Decode(const std::string& AValue) {
    const std::string_view alphabet = Alphabet();
    std::string result;
    unsigned buffer = 0;
    int bits = 0;
    for (char c : AValue) {
        const size_t value = alphabet.find(c);
        if (value == std::string_view::npos)
            continue;
        buffer = (buffer << 5) | static_cast<unsigned>(value);
        bits += 5;
        if (bits >= 8) {
            bits -= 8;
            TCharset::AppendUtf8(result, static_cast<char32_t>((buffer >> bits) & 0xFF));
            buffer &= (1u << bits) - 1;
        }
    }
    return result;
}

}  // namespace TBase31
