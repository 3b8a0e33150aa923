#pragma once

#include <exception>
#include <string>

#include "framework/ModelBase.hpp"

namespace TDocumentFlow {

// The rules of a document checked into AErrors, its entries cleared first: ARules is given the
// function that adds a broken rule (path, message), and the status is false when one is broken.
// A failure while checking ends the checks with its message under AFailurePath.
template <class TCheck>
void CheckRules(TReturnError& AErrors, const std::string& AFailurePath, TCheck ARules) {
    AErrors.Clear();
    const auto add = [&AErrors](const std::string& APath, const std::string& AMessage) {
        AErrors.add(nullptr, APath, AMessage);
    };
    try {
        ARules(add);
    } catch (const std::exception& e) {
        add(AFailurePath, e.what());
    }
    AErrors.status = AErrors.errorCount() == 0;
}

}  // namespace TDocumentFlow
