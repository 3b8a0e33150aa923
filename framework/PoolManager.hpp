#pragma once
#include <memory>

#include "framework/Connection.hpp"
#include "framework/ConnectionPool.hpp"

// The process-wide pool of database attachments, created at the first pooled connection.
class TPoolManager {
public:
    // The pool, created when absent (concurrent first uses make one pool).
    static TConnectionPool& getPoolManager();
    // Detaches every idle pooled attachment (server stop and process end). Connections still in
    // use detach theirs when they are released.
    static void finalize();
    // Releases AConnection (when given) and then finalizes.
    static void RemoveAll(std::shared_ptr<IConnection>& AConnection);
};
