#include <string>
#include <vector>

#include "framework/Logs.hpp"
#include "server/Server.hpp"

int main(int argc, char** argv) {
    const int code = Tserver::runApplication(std::vector<std::string>(argv + 1, argv + argc));
    // The log store closes while the database client is still there.
    TLibFunctions::EndLogs();
    return code;
}
