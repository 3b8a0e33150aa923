#pragma once
// Query strings as a client sends them.
#include <cctype>
#include <string>
#include <utility>
#include <vector>

namespace testing_support {

using TQueryParams = std::vector<std::pair<std::string, std::string>>;

// Everything but the unreserved characters percent-encoded.
inline std::string EncodeQueryValue(const std::string& AText) {
    static const char* const kHex = "0123456789ABCDEF";
    std::string out;
    for (unsigned char c : AText) {
        if (std::isalnum(c) || c == '-' || c == '_' || c == '.' || c == '~') {
            out.push_back(static_cast<char>(c));
        } else {
            out += '%';
            out += kHex[c >> 4];
            out += kHex[c & 15];
        }
    }
    return out;
}

// "?a=1&b=x%20y", each value encoded; empty for no parameters.
inline std::string QueryString(const TQueryParams& AParams) {
    std::string query;
    for (const auto& [name, value] : AParams)
        query += (query.empty() ? "?" : "&") + name + "=" + EncodeQueryValue(value);
    return query;
}

}  // namespace testing_support
