#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "framework/Json.hpp"

// JSON Web Tokens signed with HMAC-SHA256 (compact form, header {"alg":"HS256","typ":"JWT"}).
// Only HS256 is accepted: a token whose header names another algorithm, or none, is invalid
// whatever its signature says.
namespace TJsonWebToken {

enum class TVerification { Valid, Invalid, Expired };

// A signed token with "iss" and "sub" when not empty and "exp" (seconds since 1970, UTC).
// An empty key raises "Chave de assinatura de tokens não configurada.".
std::string Create(const std::string& AKey, const std::string& AIssuer,
                   const std::string& ASubject, int64_t AExpiresAt);

// Valid when the header is HS256, the signature verifies with AKey and "exp" is present and
// later than ANow; Expired when only the expiry fails; Invalid otherwise (an empty key
// verifies nothing).
TVerification Verify(std::string_view AToken, const std::string& AKey, int64_t ANow);

// The payload of a token, not verified; nullopt when it cannot be read.
std::optional<TJson> Payload(std::string_view AToken);

// Seconds since 1970 (UTC) of now.
int64_t UnixNow();

}  // namespace TJsonWebToken
