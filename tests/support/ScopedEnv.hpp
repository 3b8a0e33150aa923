#pragma once
// An environment variable set for one test and put back as it was after it.
#include <cstdlib>
#include <optional>
#include <string>

namespace testing_support {

class TScopedEnv {
public:
    explicit TScopedEnv(const char* AName) : FName(AName) {
        if (const char* value = std::getenv(AName))
            FPrevious = value;
    }
    ~TScopedEnv() { Set(FPrevious); }
    TScopedEnv(const TScopedEnv&) = delete;
    TScopedEnv& operator=(const TScopedEnv&) = delete;

    void Set(const std::string& AValue) { ::setenv(FName, AValue.c_str(), 1); }
    // No value unsets the variable.
    void Set(const std::optional<std::string>& AValue) {
        if (AValue)
            ::setenv(FName, AValue->c_str(), 1);
        else
            ::unsetenv(FName);
    }
    void Unset() { ::unsetenv(FName); }

private:
    const char* FName;
    std::optional<std::string> FPrevious;
};

}  // namespace testing_support
