#include "framework/PoolManager.hpp"

// No connection is pooled yet, so there is nothing to free.
void TPoolManager::finalize() {}
