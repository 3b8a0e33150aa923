#include "framework/Base64.hpp"

#include <openssl/evp.h>

#include <climits>

namespace TLibFunctions {

namespace base64Detail {

bool IsAsciiLetterOrDigit(char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9');
}

// Turns Base64URL text into standard padded Base64 for OpenSSL; false when the text holds a
// character of neither alphabet's common part or has a length no encoding produces.
bool ToStandardBase64(std::string_view AValue, std::string& AStandard, size_t& APadding) {
    size_t trailingPadding = 0;
    while (!AValue.empty() && AValue.back() == '=') {
        AValue.remove_suffix(1);
        ++trailingPadding;
    }
    if (trailingPadding > 2)
        return false;

    AStandard.clear();
    AStandard.reserve(AValue.size() + 3);
    for (char c : AValue) {
        if (c == '-')
            AStandard.push_back('+');
        else if (c == '_')
            AStandard.push_back('/');
        else if (IsAsciiLetterOrDigit(c))
            AStandard.push_back(c);
        else
            return false;
    }

    // One character left over carries only 6 bits: no byte sequence encodes to that.
    if (AStandard.size() % 4 == 1)
        return false;
    APadding = (4 - AStandard.size() % 4) % 4;
    AStandard.append(APadding, '=');
    return AStandard.size() <= static_cast<size_t>(INT_MAX);
}

}  // namespace base64Detail

std::string DecodeBase64Url(std::string_view AValue) {
    std::string standard;
    size_t padding = 0;
    if (!base64Detail::ToStandardBase64(AValue, standard, padding) || standard.empty())
        return {};

    std::string decoded(standard.size() / 4 * 3, '\0');
    int length = EVP_DecodeBlock(reinterpret_cast<unsigned char*>(decoded.data()),
                                 reinterpret_cast<const unsigned char*>(standard.data()),
                                 static_cast<int>(standard.size()));
    if (length < 0)
        return {};
    // EVP_DecodeBlock counts the zero bytes that the padding stands for; they are not data.
    decoded.resize(static_cast<size_t>(length) - padding);
    return decoded;
}

std::string EncodeBase64Url(std::string_view AValue) {
    if (AValue.empty() || AValue.size() > static_cast<size_t>(INT_MAX / 4 * 3))
        return {};

    // Four characters per three bytes, plus the terminating zero OpenSSL writes.
    std::string encoded((AValue.size() + 2) / 3 * 4 + 1, '\0');
    int length = EVP_EncodeBlock(reinterpret_cast<unsigned char*>(encoded.data()),
                                 reinterpret_cast<const unsigned char*>(AValue.data()),
                                 static_cast<int>(AValue.size()));
    encoded.resize(static_cast<size_t>(length));

    while (!encoded.empty() && encoded.back() == '=') encoded.pop_back();
    for (char& c : encoded) {
        if (c == '+')
            c = '-';
        else if (c == '/')
            c = '_';
    }
    return encoded;
}

}  // namespace TLibFunctions
