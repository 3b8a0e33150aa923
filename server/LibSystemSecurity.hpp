#pragma once
#include <string>

// The scrambler of the token claims "user" and "key" (the user's database login).
class TLibSystemSecurity {
public:
    static std::string EncodeBase31(const std::string& AValue);
    static std::string DecodeBase31(const std::string& AValue);
};
