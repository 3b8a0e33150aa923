#pragma once
#include <string>

// The bearer token a protocol keeps for its job child, encrypted at rest: AES-256-GCM with a
// key derived from the access-token key of the settings (SHA-256 of
// "torvane-protocol-token:" + key). The stored text is "v1:" + Base64 of nonce (12 bytes) |
// ciphertext | tag (16 bytes).
namespace TProtocolTokenCipher {

// An empty token gives an empty text. An empty key refuses to store a token.
std::string Encrypt(const std::string& AToken, const std::string& AKey);
// An empty text gives an empty token. A text that was altered, or sealed under another key,
// is refused (std::runtime_error).
std::string Decrypt(const std::string& AStored, const std::string& AKey);

// The same with Settings().AccessTokenKey.
std::string Encrypt(const std::string& AToken);
std::string Decrypt(const std::string& AStored);

}  // namespace TProtocolTokenCipher
