#include "reports/engine/ReportOperations.hpp"

#include <map>
#include <mutex>

namespace {

struct TRegistry {
    std::mutex Lock;
    std::map<std::string, TReportOperation> Operations;
};

TRegistry& Registry() {
    static TRegistry registry;
    return registry;
}

}  // namespace

void TReportOperations::Register(const std::string& AKey, TReportOperation AOperation) {
    std::lock_guard guard(Registry().Lock);
    Registry().Operations[AKey] = std::move(AOperation);
}

const TReportOperation* TReportOperations::Find(const std::string& AKey) {
    std::lock_guard guard(Registry().Lock);
    auto found = Registry().Operations.find(AKey);
    return found == Registry().Operations.end() ? nullptr : &found->second;
}

std::vector<std::string> TReportOperations::Keys() {
    std::lock_guard guard(Registry().Lock);
    std::vector<std::string> keys;
    for (const auto& [key, operation] : Registry().Operations) keys.push_back(key);
    return keys;
}
