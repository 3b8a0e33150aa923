#pragma once
#include <memory>
#include <string>

// Services of the machine (the log database's server, the updater). On Linux they are systemd
// units, driven through systemctl; tests put a fake in its place.
class IServiceControl {
public:
    virtual ~IServiceControl() = default;
    virtual void Start(const std::string& AService) = 0;
    virtual void Stop(const std::string& AService) = 0;
    // 1 stopped, 2 start pending, 3 stop pending, 4 running, 5 continue pending, 6 pause
    // pending, 7 paused; -1 when the service does not exist; -2 when the service manager
    // cannot be reached.
    virtual int Status(const std::string& AService) = 0;
};

// systemctl with a fixed argument list: "--no-block start|stop NAME" and "show NAME".
class TSystemdServiceControl : public IServiceControl {
public:
    void Start(const std::string& AService) override;
    void Stop(const std::string& AService) override;
    int Status(const std::string& AService) override;
};

// The state code of a unit from systemd's LoadState and ActiveState.
int SystemdStateCode(const std::string& ALoadState, const std::string& AActiveState);

namespace TLibFunctions {

// The control in use (systemd unless a test replaced it).
std::shared_ptr<IServiceControl> ServiceControl();
void SetServiceControl(std::shared_ptr<IServiceControl> AControl);

// Asks for the start (stop) of a service, then waits aWait milliseconds; always true: the
// callers look at the status afterwards.
bool StartWinService(const std::string& sWinService, int aWait);
bool stopWinService(const std::string& sWinService, int aWait);

// The state of a service on this computer (an empty name or this computer's name); another
// computer's service manager cannot be reached from here (-2).
int GetStatusWinService(const std::string& sWinService, const std::string& sComputerName);

}  // namespace TLibFunctions
