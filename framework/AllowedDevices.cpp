#include "framework/AllowedDevices.hpp"

#include <fnmatch.h>

#include <filesystem>
#include <vector>

#include "framework/Ascii.hpp"

namespace allowedDevicesDetail {

std::vector<std::string> Patterns(const std::string& AList) {
    std::vector<std::string> patterns;
    std::string current;
    for (const char c : AList + ",") {
        if (c == ',' || c == ';') {
            const std::string pattern = TAscii::Trim(current);
            if (!pattern.empty() && pattern.front() == '/')
                patterns.push_back(pattern);
            current.clear();
        } else {
            current += c;
        }
    }
    return patterns;
}

bool Matches(const std::string& APath, const std::vector<std::string>& APatterns) {
    for (const std::string& pattern : APatterns)
        if (::fnmatch(pattern.c_str(), APath.c_str(), FNM_PATHNAME | FNM_PERIOD) == 0)
            return true;
    return false;
}

}  // namespace allowedDevicesDetail

namespace TAllowedDevices {

bool Allowed(const std::string& APath, const std::string& APatterns) {
    using namespace allowedDevicesDetail;
    const std::string path = TAscii::Trim(APath);
    if (path.empty() || path.front() != '/')
        return false;
    const std::vector<std::string> patterns = Patterns(APatterns);
    const std::filesystem::path normal = std::filesystem::path(path).lexically_normal();
    if (!Matches(normal.string(), patterns))
        return false;
    // A link on the list must not lead to a device that is not.
    std::error_code error;
    const std::filesystem::path target = std::filesystem::canonical(normal, error);
    return !error && Matches(target.string(), patterns);
}

std::string Refusal(const std::string& APath) {
    return "O dispositivo " + TAscii::Trim(APath) +
           " não está entre os dispositivos permitidos para a impressora de cheques (" +
           kSetting + " do Vuvivova.ini).";
}

}  // namespace TAllowedDevices
