#pragma once
#include <string>
#include <string_view>

// MD5 digests as the agent link and the mail service compare them: 32 upper-case hexadecimal
// digits. Texts are digested as their UTF-8 bytes, the way the program holds them.
namespace TLibFunctions {

std::string Md5(std::string_view S);
// The same as Md5; both names have callers.
std::string GetMD5(std::string_view AValue);

// The digest of a file's bytes, read in blocks (agent files can be large). Throws
// std::runtime_error "O Arquivo informado não é válido" when the file cannot be read.
std::string GetMd5File(const std::string& AFileName);

// HMAC-SHA256 of AData under AKey, as 64 upper-case hexadecimal digits.
std::string HmacSha256(std::string_view AKey, std::string_view AData);

}  // namespace TLibFunctions
