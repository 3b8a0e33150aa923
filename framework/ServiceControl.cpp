#include "framework/ServiceControl.hpp"

#include <mutex>
#include <sstream>
#include <thread>

#include "framework/ClientData.hpp"
#include "framework/Processes.hpp"

namespace ServiceControlDetail {

std::mutex Lock;
std::shared_ptr<IServiceControl> Current;

// systemd's unit names cannot start with "-": a name is never taken for an option.
bool IsUnitName(const std::string& name) { return !name.empty() && name[0] != '-'; }

}  // namespace ServiceControlDetail

int SystemdStateCode(const std::string& ALoadState, const std::string& AActiveState) {
    if (ALoadState == "not-found") return -1;
    if (AActiveState == "active" || AActiveState == "reloading") return 4;
    if (AActiveState == "activating") return 2;
    if (AActiveState == "deactivating") return 3;
    return 1;  // inactive, failed
}

void TSystemdServiceControl::Start(const std::string& AService) {
    if (!ServiceControlDetail::IsUnitName(AService)) return;
    std::string output;
    TLibFunctions::RunAndCapture("systemctl", {"--no-block", "start", AService}, output);
}

void TSystemdServiceControl::Stop(const std::string& AService) {
    if (!ServiceControlDetail::IsUnitName(AService)) return;
    std::string output;
    TLibFunctions::RunAndCapture("systemctl", {"--no-block", "stop", AService}, output);
}

int TSystemdServiceControl::Status(const std::string& AService) {
    if (!ServiceControlDetail::IsUnitName(AService)) return -1;
    std::string output;
    const int code = TLibFunctions::RunAndCapture(
        "systemctl", {"show", AService, "--property=LoadState", "--property=ActiveState"},
        output);
    std::string loadState, activeState;
    std::istringstream lines(output);
    for (std::string line; std::getline(lines, line);) {
        if (line.rfind("LoadState=", 0) == 0) loadState = line.substr(10);
        if (line.rfind("ActiveState=", 0) == 0) activeState = line.substr(12);
    }
    if (code != 0 || loadState.empty()) return -2;
    return SystemdStateCode(loadState, activeState);
}

namespace TLibFunctions {

std::shared_ptr<IServiceControl> ServiceControl() {
    std::lock_guard guard(ServiceControlDetail::Lock);
    if (!ServiceControlDetail::Current)
        ServiceControlDetail::Current = std::make_shared<TSystemdServiceControl>();
    return ServiceControlDetail::Current;
}

void SetServiceControl(std::shared_ptr<IServiceControl> AControl) {
    std::lock_guard guard(ServiceControlDetail::Lock);
    ServiceControlDetail::Current = std::move(AControl);
}

bool StartWinService(const std::string& sWinService, int aWait) {
    ServiceControl()->Start(sWinService);
    if (aWait > 0) std::this_thread::sleep_for(std::chrono::milliseconds(aWait));
    return true;
}

bool stopWinService(const std::string& sWinService, int aWait) {
    ServiceControl()->Stop(sWinService);
    if (aWait > 0) std::this_thread::sleep_for(std::chrono::milliseconds(aWait));
    return true;
}

int GetStatusWinService(const std::string& sWinService, const std::string& sComputerName) {
    if (!sComputerName.empty() && sComputerName != GetComputerName() &&
        sComputerName != "localhost" && sComputerName != "127.0.0.1")
        return -2;
    return ServiceControl()->Status(sWinService);
}

}  // namespace TLibFunctions
