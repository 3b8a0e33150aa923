#include "framework/ActiveDatabase.hpp"

#include <mutex>

namespace ActiveDatabaseDetail {

std::mutex gLock;
std::string gString;
int gVersion = 2;

}  // namespace ActiveDatabaseDetail

namespace TActiveDatabase {

void Set(std::string AString, int AVersion) {
    using namespace ActiveDatabaseDetail;
    std::lock_guard lock(gLock);
    gString = std::move(AString);
    gVersion = AVersion;
}

std::string String() {
    using namespace ActiveDatabaseDetail;
    std::lock_guard lock(gLock);
    return gString;
}

int Version() {
    using namespace ActiveDatabaseDetail;
    std::lock_guard lock(gLock);
    return gVersion;
}

}  // namespace TActiveDatabase
