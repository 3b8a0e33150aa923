#include <string>
#include <vector>

#include "server/Server.hpp"

int main(int argc, char** argv) {
    return Tserver::runApplication(std::vector<std::string>(argv + 1, argv + argc));
}
