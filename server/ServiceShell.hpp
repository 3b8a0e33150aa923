#pragma once
#include <filesystem>
#include <string>
#include <vector>

// The service shell on Linux: the program's service is a systemd unit named after the service.
// "/install" writes the unit, "/UnInstall" removes it, "-RunService" is what the unit runs.
class TServiceShell {
public:
    enum class TAction { None, Install, Uninstall, RunService, Restart };

    // INSTALL, UNINSTALL, RUNSERVICE or RESTART, introduced by "-" or "/", in any case, when the
    // command line does not also carry the switch P; otherwise None (desktop mode).
    static TAction ParseSwitches(const std::vector<std::string>& AArguments);

    // The unit folder: TORVANE_SYSTEMD_DIR, or /etc/systemd/system.
    static std::filesystem::path UnitFolder();
    static std::filesystem::path UnitFile();
    static std::string UnitText();
    // Writes or removes the unit; false with AError filled on failure.
    static bool Install(std::string& AError);
    static bool Uninstall(std::string& AError);
    static bool Restart(std::string& AError);
};
