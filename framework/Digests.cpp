#include "framework/Digests.hpp"

#include <openssl/evp.h>
#include <openssl/hmac.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <stdexcept>

namespace TLibFunctions {

namespace DigestsDetail {

// Bytes as upper-case hexadecimal digits.
std::string Hex(const unsigned char* ABytes, unsigned int ALength) {
    static const char Digits[] = "0123456789ABCDEF";
    std::string text;
    text.reserve(ALength * 2);
    for (unsigned int i = 0; i < ALength; ++i) {
        text.push_back(Digits[ABytes[i] >> 4]);
        text.push_back(Digits[ABytes[i] & 0x0F]);
    }
    return text;
}

// One MD5 computation over bytes handed over in as many calls as the caller needs.
class TMd5 {
public:
    TMd5() : FContext(EVP_MD_CTX_new(), &EVP_MD_CTX_free) {
        if (!FContext || EVP_DigestInit_ex(FContext.get(), EVP_md5(), nullptr) != 1)
            throw std::runtime_error("MD5 indisponível na biblioteca de criptografia");
    }

    void Update(std::string_view ABytes) {
        if (EVP_DigestUpdate(FContext.get(), ABytes.data(), ABytes.size()) != 1)
            throw std::runtime_error("Falha ao calcular o MD5");
    }

    std::string HexDigest() {
        unsigned char digest[EVP_MAX_MD_SIZE];
        unsigned int length = 0;
        if (EVP_DigestFinal_ex(FContext.get(), digest, &length) != 1)
            throw std::runtime_error("Falha ao calcular o MD5");
        return Hex(digest, length);
    }

private:
    std::unique_ptr<EVP_MD_CTX, decltype(&EVP_MD_CTX_free)> FContext;
};

}  // namespace DigestsDetail

std::string Md5(std::string_view S) {
    DigestsDetail::TMd5 md5;
    md5.Update(S);
    return md5.HexDigest();
}

std::string GetMD5(std::string_view AValue) {
    return Md5(AValue);
}

std::string GetMd5File(const std::string& AFileName) {
    std::error_code error;
    std::ifstream file;
    if (std::filesystem::is_regular_file(AFileName, error))
        file.open(AFileName, std::ios::binary);
    if (!file.is_open())
        throw std::runtime_error("O Arquivo informado não é válido");

    DigestsDetail::TMd5 md5;
    std::string block(64 * 1024, '\0');
    while (file) {
        file.read(block.data(), static_cast<std::streamsize>(block.size()));
        md5.Update(std::string_view(block.data(), static_cast<size_t>(file.gcount())));
    }
    if (!file.eof())
        throw std::runtime_error("O Arquivo informado não é válido");
    return md5.HexDigest();
}

std::string HmacSha256(std::string_view AKey, std::string_view AData) {
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned int length = 0;
    if (HMAC(EVP_sha256(), AKey.data(), static_cast<int>(AKey.size()),
             reinterpret_cast<const unsigned char*>(AData.data()), AData.size(), digest,
             &length) == nullptr)
        throw std::runtime_error("Falha ao calcular o HMAC");
    return DigestsDetail::Hex(digest, length);
}

}  // namespace TLibFunctions
