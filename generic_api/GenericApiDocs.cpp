#include "generic_api/GenericApiDocs.hpp"

#include <mutex>

namespace GenericApiDocsDetail {

struct TRegistry {
    std::mutex Lock;
    std::vector<TDocumentedTable> Tables;
};

TRegistry& Registry() {
    static TRegistry registry;
    return registry;
}

}  // namespace GenericApiDocsDetail

namespace TGenericApiDocs {

void Register(TDocumentedTable ATable) {
    auto& registry = GenericApiDocsDetail::Registry();
    std::lock_guard lock(registry.Lock);
    for (TDocumentedTable& table : registry.Tables) {
        if (table.RootURL == ATable.RootURL) {
            table = std::move(ATable);
            return;
        }
    }
    registry.Tables.push_back(std::move(ATable));
}

std::vector<TDocumentedTable> Tables() {
    auto& registry = GenericApiDocsDetail::Registry();
    std::lock_guard lock(registry.Lock);
    return registry.Tables;
}

}  // namespace TGenericApiDocs
