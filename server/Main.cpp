#include <string>
#include <vector>

#include "server/Server.hpp"

// The application ends its log and the database client itself, on every way out
// (Tserver::runApplication).
int main(int argc, char** argv) {
    return Tserver::runApplication(std::vector<std::string>(argv + 1, argv + argc));
}
