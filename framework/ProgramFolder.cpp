#include "ProgramFolder.hpp"

#include <unistd.h>

#include <cstdlib>
#include <optional>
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

namespace {

// APath relative to AFolder when it lies inside it.
std::optional<std::filesystem::path> Under(const std::filesystem::path& AFolder,
                                           const std::filesystem::path& APath) {
    if (AFolder.empty())
        return std::nullopt;
    const std::filesystem::path relative =
        APath.lexically_normal().lexically_relative(AFolder.lexically_normal());
    if (relative.empty() || *relative.begin() == "..")
        return std::nullopt;
    return relative;
}

}  // namespace

std::filesystem::path ShippedFile(const std::filesystem::path& AInProgramFolder) {
    std::error_code ec;
    if (std::filesystem::exists(AInProgramFolder, ec))
        return AInProgramFolder;
    const std::filesystem::path beside = ExecutablePath().parent_path();
    if (beside.lexically_normal() == Path().lexically_normal())
        return AInProgramFolder;
    const auto relative = Under(Path(), AInProgramFolder);
    if (!relative)
        return AInProgramFolder;
    const std::filesystem::path shipped = beside / *relative;
    return std::filesystem::exists(shipped, ec) ? shipped : AInProgramFolder;
}

std::string Shown(const std::filesystem::path& APath) {
    if (const auto relative = Under(Path(), APath))
        return relative->generic_string();
    if (const auto relative = Under(ExecutablePath().parent_path(), APath))
        return relative->generic_string();
    return APath.filename().string();
}

}  // namespace TProgramFolder
