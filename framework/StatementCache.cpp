#include "framework/StatementCache.hpp"

namespace StatementCacheDetail {

std::atomic<unsigned> gMetadataGeneration{0};

}  // namespace StatementCacheDetail

void TStatementCache::MetadataChanged() {
    ++StatementCacheDetail::gMetadataGeneration;
}

void TStatementCache::ClearWhenOutdated() {
    const unsigned current = StatementCacheDetail::gMetadataGeneration.load();
    if (current != FGeneration) {
        Clear();
        FGeneration = current;
    }
}

TFbOwner<Firebird::IStatement> TStatementCache::Take(const std::string& ASql) {
    for (auto it = FEntries.begin(); it != FEntries.end(); ++it) {
        if (it->first == ASql) {
            TFbOwner<Firebird::IStatement> statement = std::move(it->second);
            FEntries.erase(it);
            return statement;
        }
    }
    return {};
}

void TStatementCache::Put(const std::string& ASql, TFbOwner<Firebird::IStatement> AStatement) {
    if (!AStatement)
        return;
    FEntries.emplace_front(ASql, std::move(AStatement));
    while (FEntries.size() > kCapacity) FEntries.pop_back();
}

void TStatementCache::Clear() {
    FEntries.clear();
}

void TStatementCache::Abandon() {
    for (auto& entry : FEntries) entry.second.Release();
    FEntries.clear();
}
