#include "server/core/JsonWebToken.hpp"

#include <jwt.h>

#include <cerrno>
#include <chrono>
#include <memory>
#include <stdexcept>

#include "framework/Base64.hpp"

namespace jsonWebTokenDetail {

struct TJwtFree {
    void operator()(jwt_t* AJwt) const { jwt_free(AJwt); }
};
using TJwtPtr = std::unique_ptr<jwt_t, TJwtFree>;

struct TCharFree {
    void operator()(char* AText) const { free(AText); }
};

// The JSON of one dot-separated part of a token; nullopt when it is not Base64URL JSON.
std::optional<TJson> Part(std::string_view AToken, int AIndex) {
    size_t start = 0;
    for (int k = 0; k < AIndex; ++k) {
        start = AToken.find('.', start);
        if (start == std::string_view::npos)
            return std::nullopt;
        ++start;
    }
    const size_t end = AToken.find('.', start);
    if (end == std::string_view::npos)
        return std::nullopt;
    const std::string text = TLibFunctions::DecodeBase64Url(AToken.substr(start, end - start));
    TJson json = TJsonText::Parse(text);
    if (json.is_discarded() || !json.is_object())
        return std::nullopt;
    return json;
}

}  // namespace jsonWebTokenDetail

namespace TJsonWebToken {

std::string Create(const std::string& AKey, const std::string& AIssuer,
                   const std::string& ASubject, int64_t AExpiresAt) {
    using namespace jsonWebTokenDetail;
    if (AKey.empty())
        throw std::runtime_error("Chave de assinatura de tokens não configurada.");
    jwt_t* raw = nullptr;
    if (jwt_new(&raw) != 0)
        throw std::runtime_error("Falha ao criar o token.");
    TJwtPtr jwt(raw);
    const auto* key = reinterpret_cast<const unsigned char*>(AKey.data());
    bool ok = jwt_set_alg(jwt.get(), JWT_ALG_HS256, key, static_cast<int>(AKey.size())) == 0 &&
              jwt_add_header(jwt.get(), "typ", "JWT") == 0;
    if (ok && !AIssuer.empty())
        ok = jwt_add_grant(jwt.get(), "iss", AIssuer.c_str()) == 0;
    if (ok && !ASubject.empty())
        ok = jwt_add_grant(jwt.get(), "sub", ASubject.c_str()) == 0;
    if (ok)
        ok = jwt_add_grant_int(jwt.get(), "exp", static_cast<long>(AExpiresAt)) == 0;
    std::unique_ptr<char, TCharFree> token(ok ? jwt_encode_str(jwt.get()) : nullptr);
    if (!token)
        throw std::runtime_error("Falha ao assinar o token.");
    return token.get();
}

TVerification Verify(std::string_view AToken, const std::string& AKey, int64_t ANow) {
    using namespace jsonWebTokenDetail;
    if (AKey.empty())
        return TVerification::Invalid;
    // A kept-alive connection sends the same token again: the signature of the last token
    // verified on this thread with this key is not checked again, its expiry always is.
    thread_local std::string verifiedToken;
    thread_local std::string verifiedKey;
    thread_local double verifiedExpiry = 0;
    if (!verifiedToken.empty() && AToken == verifiedToken && AKey == verifiedKey)
        return verifiedExpiry <= static_cast<double>(ANow) ? TVerification::Expired
                                                           : TVerification::Valid;
    // The algorithm is ours to choose, never the token's.
    const std::optional<TJson> header = Part(AToken, 0);
    if (!header || !header->contains("alg") || (*header)["alg"] != "HS256")
        return TVerification::Invalid;
    const std::string token(AToken);
    jwt_t* raw = nullptr;
    const auto* key = reinterpret_cast<const unsigned char*>(AKey.data());
    if (jwt_decode(&raw, token.c_str(), key, static_cast<int>(AKey.size())) != 0 || raw == nullptr)
        return TVerification::Invalid;
    TJwtPtr jwt(raw);
    if (jwt_get_alg(jwt.get()) != JWT_ALG_HS256)
        return TVerification::Invalid;
    const std::optional<TJson> payload = Part(AToken, 1);
    if (!payload || !payload->contains("exp") || !(*payload)["exp"].is_number())
        return TVerification::Invalid;
    const double expiresAt = (*payload)["exp"].get<double>();
    verifiedToken.assign(AToken);
    verifiedKey = AKey;
    verifiedExpiry = expiresAt;
    return expiresAt <= static_cast<double>(ANow) ? TVerification::Expired : TVerification::Valid;
}

std::optional<TJson> Payload(std::string_view AToken) {
    return jsonWebTokenDetail::Part(AToken, 1);
}

int64_t UnixNow() {
    return std::chrono::duration_cast<std::chrono::seconds>(
               std::chrono::system_clock::now().time_since_epoch())
        .count();
}

}  // namespace TJsonWebToken
