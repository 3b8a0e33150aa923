#pragma once
#include <string>
#include <string_view>

namespace TLibFunctions {

// Base64URL without padding (RFC 4648 section 5), the encoding of the parts of a JSON Web
// Token. Decoding accepts trailing "=" padding as well; any other character outside the URL
// alphabet, or an impossible length, makes the input invalid and gives an empty text.
std::string DecodeBase64Url(std::string_view AValue);
std::string EncodeBase64Url(std::string_view AValue);

// Standard Base64 (RFC 4648 section 4): the "+/" alphabet, "=" padding, all on one line, as
// the remote query routes take their "command". Texts go as their UTF-8 bytes, and decoding
// gives the bytes back unchanged, so the two agree for any text.
std::string EncodeBase64(std::string_view ABase64);

// The bytes of a standard Base64 text. Line breaks, tabs and blanks are skipped, as MIME texts
// carry them; any other character outside the alphabet, "=" anywhere but in the last one or
// two places, or a length that is not a multiple of four throws std::invalid_argument.
std::string DecodeBase64(std::string_view ABase64);

// True when ABase64 decodes and encoding the result gives ABase64 back: the canonical one-line
// form only (so the empty text as well).
bool isBase64(std::string_view Atext);

// Standard Base64 of a file's bytes, one line. A blank path, or a path that is not an
// existing regular file that can be read, throws std::runtime_error "O Arquivo informado não
// é válido".
std::string EncodeBase64Arquivo(const std::string& Apath);

}  // namespace TLibFunctions
