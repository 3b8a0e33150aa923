#pragma once
#include <string>

// The database this process works on, chosen once at start-up from the agent's configuration
// (TKvServer::pathDatabase) and read by every connection: its string ("host/port:path", or a
// bare path for the embedded one) and its Firebird major version (2 until one is chosen).
namespace TActiveDatabase {

void Set(std::string AString, int AVersion);
std::string String();
int Version();

}  // namespace TActiveDatabase
