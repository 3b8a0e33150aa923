#include <chrono>
#include <string>
#include <vector>

#include "framework/FirebirdClient.hpp"
#include "framework/Logs.hpp"
#include "server/Server.hpp"

int main(int argc, char** argv) {
    const int code = Tserver::runApplication(std::vector<std::string>(argv + 1, argv + argc));
    // Every way out of the application ends here (a stop has done both already): the log's
    // writer thread ends and is joined, then the database client is shut down on purpose, so
    // that nothing of ours is left for the client's own end at exit.
    TLibFunctions::EndLogs();
    TFirebirdClient::ShutdownAll(std::chrono::seconds(3));
    return code;
}
