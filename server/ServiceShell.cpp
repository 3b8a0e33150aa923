#include "server/ServiceShell.hpp"
#include "framework/Ascii.hpp"

#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>

#include "framework/ProgramFolder.hpp"
#include "framework/SystemConfig.hpp"

namespace {

bool UsesSystemUnitFolder() {
    const char* folder = std::getenv("TORVANE_SYSTEMD_DIR");
    return folder == nullptr || *folder == '\0';
}

// Runs systemctl with fixed arguments (no shell); false when it is missing or fails.
bool Systemctl(const std::vector<std::string>& arguments) {
    std::vector<char*> argv;
    std::string program = "systemctl";
    argv.push_back(program.data());
    for (const auto& arg : arguments) argv.push_back(const_cast<char*>(arg.c_str()));
    argv.push_back(nullptr);
    pid_t child = fork();
    if (child < 0)
        return false;
    if (child == 0) {
        execvp("systemctl", argv.data());
        _exit(127);
    }
    int status = 0;
    waitpid(child, &status, 0);
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

}  // namespace

TServiceShell::TAction TServiceShell::ParseSwitches(const std::vector<std::string>& AArguments) {
    TAction action = TAction::None;
    for (const auto& argument : AArguments) {
        if (argument.size() < 2 || (argument[0] != '-' && argument[0] != '/'))
            continue;
        const std::string name = TAscii::Upper(argument.substr(1));
        if (name == "P")
            return TAction::None;
        if (action != TAction::None)
            continue;
        if (name == "INSTALL")
            action = TAction::Install;
        else if (name == "UNINSTALL")
            action = TAction::Uninstall;
        else if (name == "RUNSERVICE")
            action = TAction::RunService;
        else if (name == "RESTART")
            action = TAction::Restart;
    }
    return action;
}

std::filesystem::path TServiceShell::UnitFolder() {
    if (UsesSystemUnitFolder())
        return "/etc/systemd/system";
    return std::getenv("TORVANE_SYSTEMD_DIR");
}

std::filesystem::path TServiceShell::UnitFile() {
    return UnitFolder() / (Settings().ServiceName + ".service");
}

std::string TServiceShell::UnitText() {
    const auto& settings = Settings();
    const std::string folder = TProgramFolder::Path().string();
    std::string text;
    text += "[Unit]\n";
    text += "Description=" + settings.ServiceName + " - Serviço de integração " +
            settings.SystemName + "\n";
    text += "After=network-online.target firebird3.0.service\n";
    text += "Wants=network-online.target\n\n";
    text += "[Service]\n";
    text += "Type=simple\n";
    text += "ExecStart=" + TProgramFolder::ExecutablePath().string() + " -RunService\n";
    text += "WorkingDirectory=" + folder + "\n";
    text += "Environment=TORVANE_HOME=" + folder + "\n";
    text += "SyslogIdentifier=" + settings.ServiceName + "\n";
    text += "Restart=on-failure\n";
    text += "KillSignal=SIGTERM\n\n";
    text += "[Install]\n";
    text += "WantedBy=multi-user.target\n";
    return text;
}

bool TServiceShell::Install(std::string& AError) {
    std::error_code ec;
    std::filesystem::create_directories(UnitFolder(), ec);
    std::ofstream out(UnitFile(), std::ios::binary | std::ios::trunc);
    out << UnitText();
    if (!out) {
        AError = "Não foi possível gravar o serviço em " + UnitFile().string() + ".";
        return false;
    }
    out.close();
    if (UsesSystemUnitFolder())
        Systemctl({"daemon-reload"});
    return true;
}

bool TServiceShell::Uninstall(std::string& AError) {
    if (UsesSystemUnitFolder())
        Systemctl({"disable", "--now", Settings().ServiceName});
    std::error_code ec;
    std::filesystem::remove(UnitFile(), ec);
    if (ec) {
        AError = "Não foi possível remover o serviço " + UnitFile().string() + ": " + ec.message();
        return false;
    }
    if (UsesSystemUnitFolder())
        Systemctl({"daemon-reload"});
    return true;
}

bool TServiceShell::Restart(std::string& AError) {
    if (!Systemctl({"restart", Settings().ServiceName})) {
        AError = "Não foi possível reiniciar o serviço " + Settings().ServiceName + ".";
        return false;
    }
    return true;
}
