#include "ProgramFolder.hpp"

#include <unistd.h>

#include <cstdlib>
#include <system_error>
#include <vector>

namespace TProgramFolder {

std::filesystem::path ExecutablePath() {
    std::error_code ec;
    auto path = std::filesystem::read_symlink("/proc/self/exe", ec);
    return ec ? std::filesystem::path() : path;
}

std::filesystem::path Path() {
    const char* home = std::getenv("TORVANE_HOME");
    if (home != nullptr && *home != '\0')
        return std::filesystem::path(home);
    return ExecutablePath().parent_path();
}

std::filesystem::path File(const std::string& ARelative) {
    return Path() / ARelative;
}

}  // namespace TProgramFolder
