#include "framework/PoolManager.hpp"

namespace PoolManagerDetail {

// Never destroyed: attachments must not be detached by exit code that may run after the client
// library's own.
TConnectionPool* CreatePool() {
    return new TConnectionPool();
}

}  // namespace PoolManagerDetail

TConnectionPool& TPoolManager::getPoolManager() {
    static TConnectionPool* pool = PoolManagerDetail::CreatePool();
    return *pool;
}

void TPoolManager::finalize() {
    getPoolManager().Clear();
}

void TPoolManager::RemoveAll(std::shared_ptr<IConnection>& AConnection) {
    AConnection.reset();
    finalize();
}
