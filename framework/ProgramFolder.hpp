#pragma once
#include <filesystem>
#include <string>

// The program's folder: where "Vuvivova.ini", "log", "Files" and the other files that live
// "beside the executable" are. It is the executable's folder unless the environment variable
// TORVANE_HOME names another one (packaged installs, tests).
namespace TProgramFolder {

std::filesystem::path ExecutablePath();
std::filesystem::path Path();
// A path inside the program's folder; ARelative uses "/" as separator.
std::filesystem::path File(const std::string& ARelative);

// A file the build ships beside the executable (the report templates), looked for in the
// program's folder first: AInProgramFolder when it exists; else, when the program's folder is
// not the executable's (TORVANE_HOME), the same file beside the executable when that exists;
// else AInProgramFolder. A copy in the program's folder always wins.
std::filesystem::path ShippedFile(const std::filesystem::path& AInProgramFolder);

// APath as a user may read it: relative to the program's folder (or to the executable's) when
// it lies inside one of them, else its file name alone. Never a machine path.
std::string Shown(const std::filesystem::path& APath);

}  // namespace TProgramFolder
