#include <string>
#include <vector>

#include "framework/Logs.hpp"
#include "server/Server.hpp"

int main(int argc, char** argv) {
    const int code = Tserver::runApplication(std::vector<std::string>(argv + 1, argv + argc));
    // The log lines are written by a thread of their own: they go, and the log store closes,
    // before the process ends and the database client with it.
    TLibFunctions::EndLogs();
    return code;
}
