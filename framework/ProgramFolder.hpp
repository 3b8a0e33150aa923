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

}  // namespace TProgramFolder
