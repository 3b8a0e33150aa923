#pragma once

#include <exception>
#include <functional>
#include <string>

#include "framework/ModelBase.hpp"

namespace TDocumentFlow {

// The entries the rules ARules add to a fresh list, its status false when there is one. A rule
// that raises ends them: its message is added under AFailurePath (after the entries so far, or
// alone with AFailureAlone) and the status is false.
inline TReturnError Rules(const std::function<void(TReturnError&)>& ARules,
                          const std::string& AFailurePath = "undefined",
                          bool AFailureAlone = false) {
    TReturnError errors;
    try {
        ARules(errors);
    } catch (const std::exception& e) {
        if (AFailureAlone)
            errors.Clear();
        errors.add(nullptr, AFailurePath, e.what());
        errors.status = false;
        return errors;
    }
    errors.status = errors.errorCount() == 0;
    return errors;
}

// The rules of a document checked into AErrors, its entries cleared first (its message stays):
// ARules is given the function that adds a broken rule (path, message), and may add to AErrors
// itself (a shared check such as the closed month's); the status is false when one is broken. A
// failure while checking ends the checks with its message under AFailurePath.
template <class TCheck>
void CheckRules(TReturnError& AErrors, const std::string& AFailurePath, TCheck ARules) {
    AErrors.Clear();
    try {
        ARules([&AErrors](const std::string& APath, const std::string& AMessage) {
            AErrors.add(nullptr, APath, AMessage);
        });
    } catch (const std::exception& e) {
        AErrors.add(nullptr, AFailurePath, e.what());
        AErrors.status = false;
        return;
    }
    AErrors.status = AErrors.errorCount() == 0;
}

}  // namespace TDocumentFlow
