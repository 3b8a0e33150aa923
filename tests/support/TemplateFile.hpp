#pragma once
// A database file that takes seconds to make and milliseconds to copy: made once, kept in the
// temporary folder beside the version it was made for, and copied for every test that wants
// one. Each owner (a test executable, the server program a test starts) has a file of its own,
// made again when its version changes; a lock of its own keeps two test processes from making
// it at once or copying it while it is made.
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>

namespace test_templates {

// AMake writes the template into the path it receives and says whether it succeeded.
using TMake = std::function<bool(const std::filesystem::path&)>;

// Copies the template of AKind and AOwner, made by AMake unless it is there for AVersion, to
// ATarget; false when the template could not be made or copied.
inline bool CopyTemplate(const std::string& AKind, const std::string& AOwner,
                         const std::string& AVersion, const TMake& AMake,
                         const std::filesystem::path& ATarget) {
    namespace fs = std::filesystem;
    const fs::path base = fs::temp_directory_path() /
                          ("torvane-template-" + AKind + "-" +
                           std::to_string(std::hash<std::string>{}(AOwner)));
    const fs::path file = base.string() + ".fdb";
    const fs::path stamp = base.string() + ".versao";
    const int lock = ::open((base.string() + ".lock").c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0666);
    if (lock < 0)
        return false;
    while (::flock(lock, LOCK_EX) != 0 && errno == EINTR) {
    }
    std::error_code ec;
    std::stringstream stored;
    stored << std::ifstream(stamp).rdbuf();
    if (!fs::exists(file) || stored.str() != AVersion) {
        fs::remove(stamp, ec);
        fs::remove(file, ec);
        const fs::path making = base.string() + ".novo";
        fs::remove(making, ec);
        if (AMake(making) && fs::exists(making)) {
            fs::rename(making, file, ec);
            std::ofstream(stamp, std::ios::trunc) << AVersion;
        }
        fs::remove(making, ec);
    }
    bool copied = false;
    if (fs::exists(file)) {
        fs::remove(ATarget, ec);
        copied = fs::copy_file(file, ATarget, ec);
    }
    ::close(lock);
    return copied;
}

}  // namespace test_templates
