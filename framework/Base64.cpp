#include "framework/Base64.hpp"

#include <openssl/evp.h>

#include <algorithm>
#include <climits>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <stdexcept>

#include "framework/Ascii.hpp"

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

// Standard Base64 of any number of bytes. OpenSSL takes int lengths, so long inputs go in
// blocks whose size is a multiple of three: only the last block can need padding.
std::string EncodeStandard(std::string_view ABytes) {
    constexpr size_t Block = 3 * 1024 * 1024;
    std::string encoded((ABytes.size() + 2) / 3 * 4 + 1, '\0');
    size_t written = 0;
    for (size_t pos = 0; pos < ABytes.size(); pos += Block) {
        const size_t length = std::min(Block, ABytes.size() - pos);
        written += static_cast<size_t>(EVP_EncodeBlock(
            reinterpret_cast<unsigned char*>(encoded.data() + written),
            reinterpret_cast<const unsigned char*>(ABytes.data() + pos), static_cast<int>(length)));
    }
    encoded.resize(written);
    return encoded;
}

bool IsStandardAlphabet(char c) {
    return IsAsciiLetterOrDigit(c) || c == '+' || c == '/';
}

// The bytes of a standard Base64 text; false when it is none (see DecodeBase64).
bool DecodeStandard(std::string_view AText, std::string& ABytes) {
    std::string clean;
    clean.reserve(AText.size());
    for (char c : AText) {
        if (c == '\r' || c == '\n' || c == '\t' || c == ' ')
            continue;
        if (!IsStandardAlphabet(c) && c != '=')
            return false;
        clean.push_back(c);
    }
    if (clean.size() % 4 != 0)
        return false;
    size_t padding = 0;
    while (padding < clean.size() && clean[clean.size() - 1 - padding] == '=') ++padding;
    if (padding > 2 || clean.find('=') < clean.size() - padding)
        return false;

    // Blocks of whole quartets, so that only the last one holds the padding.
    constexpr size_t Block = 4 * 1024 * 1024;
    ABytes.assign(clean.size() / 4 * 3, '\0');
    size_t written = 0;
    for (size_t pos = 0; pos < clean.size(); pos += Block) {
        const size_t length = std::min(Block, clean.size() - pos);
        const int decoded = EVP_DecodeBlock(
            reinterpret_cast<unsigned char*>(ABytes.data() + written),
            reinterpret_cast<const unsigned char*>(clean.data() + pos), static_cast<int>(length));
        if (decoded < 0)
            return false;
        written += static_cast<size_t>(decoded);
    }
    // EVP_DecodeBlock counts the zero bytes that the padding stands for; they are not data.
    ABytes.resize(written - padding);
    return true;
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

std::string EncodeBase64(std::string_view ABase64) {
    return base64Detail::EncodeStandard(ABase64);
}

std::string DecodeBase64(std::string_view ABase64) {
    std::string bytes;
    if (!base64Detail::DecodeStandard(ABase64, bytes))
        throw std::invalid_argument("Texto Base64 inválido");
    return bytes;
}

bool isBase64(std::string_view Atext) {
    std::string bytes;
    return base64Detail::DecodeStandard(Atext, bytes) &&
           base64Detail::EncodeStandard(bytes) == Atext;
}

std::string EncodeBase64Arquivo(const std::string& Apath) {
    std::error_code error;
    std::ifstream file;
    if (!TAscii::Trim(Apath).empty() && std::filesystem::is_regular_file(Apath, error))
        file.open(Apath, std::ios::binary);
    if (!file.is_open())
        throw std::runtime_error("O Arquivo informado não é válido");
    const std::string bytes((std::istreambuf_iterator<char>(file)),
                            std::istreambuf_iterator<char>());
    if (file.bad())
        throw std::runtime_error("O Arquivo informado não é válido");
    return base64Detail::EncodeStandard(bytes);
}

}  // namespace TLibFunctions
