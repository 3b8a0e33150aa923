#include "framework/ProgramFiles.hpp"

#include <cstdlib>
#include <fstream>
#include <sstream>

#include "framework/ProgramFolder.hpp"
#include "framework/SystemConfig.hpp"

namespace ProgramFilesDetail {

std::string WithSlash(std::string folder) {
    if (folder.empty() || folder.back() != '/') folder += '/';
    return folder;
}

std::string Home() {
    const char* home = std::getenv("HOME");
    return home && *home ? home : "/root";
}

std::string ReadWhole(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// What follows the marker of the version block in a program file.
std::string VersionAfterMarker(const std::string& bytes) {
    const std::string marker = VersionBlockMarker();
    for (size_t at = bytes.find(marker); at != std::string::npos;
         at = bytes.find(marker, at + 1)) {
        size_t end = at + marker.size();
        while (end < bytes.size() && (std::isdigit(static_cast<unsigned char>(bytes[end])) ||
                                      bytes[end] == '.'))
            ++end;
        const std::string version = bytes.substr(at + marker.size(), end - at - marker.size());
        if (!version.empty() && end < bytes.size() && bytes[end] == '\0') return version;
    }
    return {};
}

}  // namespace ProgramFilesDetail

namespace TLibFunctions {

std::string GetPastaWindows(TWF_Folders ATypeFolder) {
    using namespace ProgramFilesDetail;
    switch (ATypeFolder) {
        case TWF_Folders::WF_DeskTop:
            return WithSlash(Home() + "/Desktop");
        case TWF_Folders::WF_Favorites:
            return WithSlash(Home() + "/Favorites");
        case TWF_Folders::WF_Personal:
            return WithSlash(Home());
        case TWF_Folders::WF_WallPaperDir:
            return WithSlash(Home() + "/Pictures");
        case TWF_Folders::WF_SystemRoot:
            return "/";
        case TWF_Folders::WF_CommonFilesDir:
            return WithSlash(TProgramFolder::File("Common Files").string());
        case TWF_Folders::WF_ConfigPath:
        case TWF_Folders::WF_ProgramFilesDir:
        case TWF_Folders::WF_ProgramFilesPath:
        case TWF_Folders::WF_ProgramFilesDir86:
            break;
    }
    return WithSlash(TProgramFolder::Path().string());
}

std::string PastaUtilitarios() {
    return GetPastaWindows(TWF_Folders::WF_ProgramFilesDir86) + "Brisden/Utilitarios/";
}

std::string GetExeVersion(const std::string& Apath) {
    if (Apath.empty()) return ServerVersion();
    return ProgramFilesDetail::VersionAfterMarker(ProgramFilesDetail::ReadWhole(Apath));
}

void RemoveOldExe(const std::string& AName) {
    const auto current = TProgramFolder::File(AName);
    const auto old = TProgramFolder::File(AName + ".old");
    std::error_code ec;
    if (std::filesystem::exists(current, ec) && std::filesystem::exists(old, ec))
        std::filesystem::remove(old, ec);
}

std::string LoadFileToObject(const std::string& AFileName) {
    return ProgramFilesDetail::ReadWhole(TProgramFolder::File(AFileName + ".ath"));
}

std::string GetEnvVarValue(const std::string& VarName, bool User) {
    const char* value = std::getenv(VarName.c_str());
    return value ? value : "";
}

bool SetEnvVarValue(const std::string& VarName, const std::string& VarValue, bool User) {
    return setenv(VarName.c_str(), VarValue.c_str(), 1) == 0;
}

}  // namespace TLibFunctions
