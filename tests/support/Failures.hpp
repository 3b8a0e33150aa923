#pragma once
#include <stdexcept>
#include <string>

namespace test_failures {

// The message of the exception AAction throws; "" when it throws nothing.
template <typename TAction>
std::string FailureOf(TAction AAction) {
    try {
        AAction();
    } catch (const std::exception& error) {
        return error.what();
    }
    return "";
}

}  // namespace test_failures
