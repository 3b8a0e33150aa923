#pragma once
#include <string>
#include <string_view>

namespace TLibFunctions {

// Base64URL without padding (RFC 4648 section 5), the encoding of the parts of a JSON Web
// Token. Decoding accepts trailing "=" padding as well; any other character outside the URL
// alphabet, or an impossible length, makes the input invalid and gives an empty text.
std::string DecodeBase64Url(std::string_view AValue);
std::string EncodeBase64Url(std::string_view AValue);

}  // namespace TLibFunctions
