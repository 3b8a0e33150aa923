/*
 * Turns a protocol's token into sealed text and back, using AES-256-GCM under a key hashed from an
 * access key. The stored form is "v1:" followed by the Base64 of nonce, ciphertext and tag, and
 * Decrypt cuts these apart by the same fixed sizes with which Encrypt joined them. The overloads
 * without a key read AccessTokenKey from the settings, so a token stored before that setting
 * changes can no longer be opened. Empty text passes through both ways unchanged.
 */
#include "server/core/ProtocolTokenCipher.hpp"

#include <openssl/evp.h>
#include <openssl/rand.h>

#include <memory>
#include <stdexcept>

#include "framework/Base64.hpp"
#include "framework/SystemConfig.hpp"

namespace ProtocolTokenCipher {

constexpr const char* kPrefix = "v1:";
// Must equal the length of kPrefix: Decrypt compares and cuts by this count.
constexpr size_t kPrefixSize = 3;
constexpr int kNonceSize = 12;
constexpr int kTagSize = 16;
constexpr int kKeySize = 32;

const char* const kRefused = "Token do protocolo inválido ou adulterado.";

using TCipherContext = std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)>;

// SHA-256 turns an access key of whatever length into the 32 bytes AES-256 takes. The label in
// front is part of the key: changing it makes the tokens already stored unreadable.
std::string DeriveKey(const std::string& AKey) {
    if (AKey.empty())
        throw std::runtime_error(
            "Chave de acesso não configurada: o token do protocolo não pode ser gravado.");
    const std::string material = "torvane-protocol-token:" + AKey;
    unsigned char digest[EVP_MAX_MD_SIZE] = {};
    unsigned int length = 0;
    if (EVP_Digest(material.data(), material.size(), digest, &length, EVP_sha256(), nullptr) != 1 ||
        length != kKeySize)
        throw std::runtime_error("Falha ao derivar a chave do token do protocolo.");
    return std::string(reinterpret_cast<const char*>(digest), length);
}

TCipherContext NewContext() {
    TCipherContext context(EVP_CIPHER_CTX_new(), &EVP_CIPHER_CTX_free);
    if (!context)
        throw std::runtime_error("Falha ao preparar a cifra do token do protocolo.");
    return context;
}

const unsigned char* Bytes(const std::string& AText) {
    return reinterpret_cast<const unsigned char*>(AText.data());
}

unsigned char* Bytes(std::string& AText) {
    return reinterpret_cast<unsigned char*>(AText.data());
}

}  // namespace ProtocolTokenCipher

std::string TProtocolTokenCipher::Encrypt(const std::string& AToken, const std::string& AKey) {
    using namespace ProtocolTokenCipher;
    if (AToken.empty())
        return {};
    const std::string key = DeriveKey(AKey);
    // A fresh nonce per call is essential, as GCM breaks down when one repeats under the same key.
    // It also makes equal tokens give different stored texts.
    std::string nonce(kNonceSize, '\0');
    if (RAND_bytes(Bytes(nonce), kNonceSize) != 1)
        throw std::runtime_error("Falha ao gerar o nonce do token do protocolo.");

    TCipherContext context = NewContext();
    std::string cipher(AToken.size(), '\0');
    std::string tag(kTagSize, '\0');
    int length = 0;
    int final = 0;
    // The cipher is chosen first without a key, because the nonce length must be set before the
    // nonce is handed over. The tag exists only after the final step.
    if (EVP_EncryptInit_ex(context.get(), EVP_aes_256_gcm(), nullptr, nullptr, nullptr) != 1 ||
        EVP_CIPHER_CTX_ctrl(context.get(), EVP_CTRL_GCM_SET_IVLEN, kNonceSize, nullptr) != 1 ||
        EVP_EncryptInit_ex(context.get(), nullptr, nullptr, Bytes(key), Bytes(nonce)) != 1 ||
        EVP_EncryptUpdate(context.get(), Bytes(cipher), &length, Bytes(AToken),
                          static_cast<int>(AToken.size())) != 1 ||
        EVP_EncryptFinal_ex(context.get(), Bytes(cipher) + length, &final) != 1 ||
        EVP_CIPHER_CTX_ctrl(context.get(), EVP_CTRL_GCM_GET_TAG, kTagSize, Bytes(tag)) != 1)
        throw std::runtime_error("Falha ao cifrar o token do protocolo.");
    cipher.resize(static_cast<size_t>(length + final));
    return kPrefix + TLibFunctions::EncodeBase64(nonce + cipher + tag);
}

std::string TProtocolTokenCipher::Decrypt(const std::string& AStored, const std::string& AKey) {
    using namespace ProtocolTokenCipher;
    if (AStored.empty())
        return {};
    // Text without the prefix, such as a token in clear, is refused and not passed through.
    if (AStored.compare(0, kPrefixSize, kPrefix) != 0)
        throw std::runtime_error(kRefused);
    std::string sealed;
    try {
        sealed = TLibFunctions::DecodeBase64(std::string_view(AStored).substr(kPrefixSize));
    } catch (const std::invalid_argument&) {
        throw std::runtime_error(kRefused);
    }
    // Keeps the size subtraction below from wrapping; exactly 28 bytes pass, with an empty
    // ciphertext.
    if (sealed.size() < static_cast<size_t>(kNonceSize + kTagSize))
        throw std::runtime_error(kRefused);
    const std::string key = DeriveKey(AKey);
    const std::string nonce = sealed.substr(0, kNonceSize);
    // For a 100-byte token, sealed holds 128 bytes: nonce 0 to 11, ciphertext 12 to 111, tag 112
    // to 127.
    const std::string cipher = sealed.substr(kNonceSize, sealed.size() - kNonceSize - kTagSize);
    std::string tag = sealed.substr(sealed.size() - kTagSize);

    TCipherContext context = NewContext();
    std::string plain(cipher.size(), '\0');
    int length = 0;
    int final = 0;
    // The final step checks the tag, so it must be set before. A wrong key or an altered byte
    // fails there, and the decrypted bytes are never returned.
    if (EVP_DecryptInit_ex(context.get(), EVP_aes_256_gcm(), nullptr, nullptr, nullptr) != 1 ||
        EVP_CIPHER_CTX_ctrl(context.get(), EVP_CTRL_GCM_SET_IVLEN, kNonceSize, nullptr) != 1 ||
        EVP_DecryptInit_ex(context.get(), nullptr, nullptr, Bytes(key), Bytes(nonce)) != 1 ||
        EVP_DecryptUpdate(context.get(), Bytes(plain), &length, Bytes(cipher),
                          static_cast<int>(cipher.size())) != 1 ||
        EVP_CIPHER_CTX_ctrl(context.get(), EVP_CTRL_GCM_SET_TAG, kTagSize, Bytes(tag)) != 1 ||
        EVP_DecryptFinal_ex(context.get(), Bytes(plain) + length, &final) != 1)
        throw std::runtime_error(kRefused);
    plain.resize(static_cast<size_t>(length + final));
    return plain;
}

std::string TProtocolTokenCipher::Encrypt(const std::string& AToken) {
    return Encrypt(AToken, Settings().AccessTokenKey);
}

std::string TProtocolTokenCipher::Decrypt(const std::string& AStored) {
    return Decrypt(AStored, Settings().AccessTokenKey);
}
