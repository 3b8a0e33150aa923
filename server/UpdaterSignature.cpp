#include "server/UpdaterSignature.hpp"

#include <openssl/err.h>
#include <openssl/evp.h>
#include <openssl/pem.h>

#include <cstdint>
#include <fstream>
#include <memory>
#include <optional>
#include <sstream>

#include "framework/Ascii.hpp"
#include "framework/ProgramFolder.hpp"

namespace fs = std::filesystem;

namespace UpdaterSignatureDetail {

// Ed25519 verifies the whole message at once, so the file is read into memory; no program of
// ours comes near this size.
const std::uintmax_t MaxSignedFileSize = 512ull * 1024 * 1024;
const std::uintmax_t MaxSignatureSize = 16 * 1024;
const std::uintmax_t MaxKeyFileSize = 64 * 1024;
const int MinRsaBits = 2048;

using TKey = std::unique_ptr<EVP_PKEY, decltype(&EVP_PKEY_free)>;
using TDigestContext = std::unique_ptr<EVP_MD_CTX, decltype(&EVP_MD_CTX_free)>;
using TBio = std::unique_ptr<BIO, decltype(&BIO_free)>;

// The whole file, or nullopt when it is missing, unreadable or larger than ALimit.
std::optional<std::string> ReadLimited(const fs::path& AFile, std::uintmax_t ALimit) {
    std::error_code ec;
    if (!fs::is_regular_file(AFile, ec))
        return std::nullopt;
    const std::uintmax_t size = fs::file_size(AFile, ec);
    if (ec || size > ALimit)
        return std::nullopt;
    std::ifstream in(AFile, std::ios::binary);
    if (!in)
        return std::nullopt;
    std::string bytes(static_cast<size_t>(size), '\0');
    in.read(bytes.data(), static_cast<std::streamsize>(size));
    if (static_cast<std::uintmax_t>(in.gcount()) != size)
        return std::nullopt;
    return bytes;
}

// OpenSSL's queued error texts, joined; empties the queue of this thread.
std::string OpenSslErrors() {
    std::string text;
    for (unsigned long code; (code = ERR_get_error()) != 0;) {
        char buffer[256];
        ERR_error_string_n(code, buffer, sizeof buffer);
        if (!text.empty())
            text += "; ";
        text += buffer;
    }
    return text;
}

TUpdaterSignature::TResult Refuse(std::string AReason) {
    ERR_clear_error();
    return {false, std::move(AReason)};
}

}  // namespace UpdaterSignatureDetail

fs::path TUpdaterSignature::PublicKeyFile(const std::string& ASetting) {
    const std::string setting = TAscii::Trim(ASetting);
    if (setting.empty())
        return {};
    const fs::path path(setting);
    return path.is_absolute() ? path : TProgramFolder::Path() / path;
}

TUpdaterSignature::TResult TUpdaterSignature::Verify(const fs::path& AFile,
                                                     const fs::path& ASignatureFile,
                                                     const fs::path& APublicKeyFile) {
    using namespace UpdaterSignatureDetail;
    try {
        if (APublicKeyFile.empty())
            return Refuse("nenhuma chave pública configurada (UpdaterPublicKey).");
        const std::optional<std::string> pem = ReadLimited(APublicKeyFile, MaxKeyFileSize);
        if (!pem)
            return Refuse("chave pública não encontrada ou ilegível: " + APublicKeyFile.string());
        TBio bio(BIO_new_mem_buf(pem->data(), static_cast<int>(pem->size())), &BIO_free);
        if (!bio)
            return Refuse("sem memória para ler a chave pública.");
        TKey key(PEM_read_bio_PUBKEY(bio.get(), nullptr, nullptr, nullptr), &EVP_PKEY_free);
        if (!key)
            return Refuse("a chave pública não é uma chave PEM válida: " +
                          APublicKeyFile.string() + " (" + OpenSslErrors() + ")");

        const int type = EVP_PKEY_get_base_id(key.get());
        const EVP_MD* digest = nullptr;  // Ed25519 takes none: it hashes inside the scheme
        if (type == EVP_PKEY_RSA) {
            if (EVP_PKEY_get_bits(key.get()) < MinRsaBits)
                return Refuse("chave RSA com menos de 2048 bits.");
            digest = EVP_sha256();
        } else if (type != EVP_PKEY_ED25519) {
            return Refuse("tipo de chave pública não aceito (apenas RSA e Ed25519).");
        }

        const std::optional<std::string> signature =
            ReadLimited(ASignatureFile, MaxSignatureSize);
        if (!signature || signature->empty())
            return Refuse("assinatura não encontrada: " + ASignatureFile.string());
        const std::optional<std::string> bytes = ReadLimited(AFile, MaxSignedFileSize);
        if (!bytes)
            return Refuse("arquivo a verificar não encontrado ou ilegível: " + AFile.string());

        TDigestContext context(EVP_MD_CTX_new(), &EVP_MD_CTX_free);
        if (!context ||
            EVP_DigestVerifyInit(context.get(), nullptr, digest, nullptr, key.get()) != 1)
            return Refuse("falha ao preparar a verificação (" + OpenSslErrors() + ").");
        const int verified = EVP_DigestVerify(
            context.get(), reinterpret_cast<const unsigned char*>(signature->data()),
            signature->size(), reinterpret_cast<const unsigned char*>(bytes->data()),
            bytes->size());
        if (verified != 1)
            return Refuse("assinatura inválida para " + AFile.filename().string() + ".");
        ERR_clear_error();
        return {true, ""};
    } catch (const std::exception& e) {
        return Refuse(std::string("falha ao verificar a assinatura: ") + e.what());
    }
}
