#pragma once
#include <optional>
#include <string_view>

#include "framework/Json.hpp"

// The claims object a bearer token carries as text in its "sub" claim, read without checking
// the signature or expiry (the authorisation check did that, once per request). AJwt is the
// token without its "Bearer " word. Nothing for a text without such claims; a payload that is
// not Base64URL raises.
//
// The checks of one request read the claims several times (the access rules, the request
// context, the connection's login) and a kept-alive connection sends the same token again, so
// each thread keeps the claims of the last token it read: a token's text always has the same
// claims.
std::optional<TJson> TokenSubjectOf(std::string_view AJwt);
