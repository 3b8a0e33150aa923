#include "server/core/Vars.hpp"

#include <mutex>
#include <stdexcept>

#include "framework/ClientData.hpp"
#include "framework/IniFile.hpp"
#include "framework/Logs.hpp"
#include "framework/ProgramFiles.hpp"
#include "framework/SystemConfig.hpp"
#include "server/core/KvServer.hpp"
#include "server/core/KvSocket.hpp"

namespace VarsDetail {

TIniFile PathIni() {
    return TIniFile(TLibFunctions::PastaUtilitarios() + "path.ini");
}

const char* const kCallbackRoute = "/api/v1/torvane/wsReceive";

std::mutex gSocketLock;
std::shared_ptr<TKvSocket> gSocket;

// The link's label: system name, port, entity code and computer name, without separators.
std::string Label(int AEntidade) {
    const auto& settings = Settings();
    return settings.SystemName + std::to_string(settings.Port) + std::to_string(AEntidade) +
           TLibFunctions::GetComputerName();
}

}  // namespace VarsDetail

std::string TVars::IPKvServer() {
    return VarsDetail::PathIni().ReadString("SISTEMA", "IP", "");
}

int TVars::PortKvServer() {
    return VarsDetail::PathIni().ReadInteger("SISTEMA", "PORTA", 0);
}

std::shared_ptr<TKvSocket> TVars::getKvScokect() {
    using namespace VarsDetail;
    std::lock_guard lock(gSocketLock);
    if (gSocket)
        return gSocket;
    const auto& settings = Settings();
    // Until the link has asked the agent, the code read at the start of listening names it.
    const int known = settings.InstallationEntityCode;
    auto socket =
        std::make_shared<TKvSocket>(settings.SystemCode, settings.SystemCode, known, Label(known),
                                    settings.Port, kCallbackRoute, -1, [] {
                                        const int entity = TKvServer::getCodigoEntidade();
                                        return TKvSocket::TIdentity{entity, Label(entity)};
                                    });
    socket->SetOnLogInfo(
        [](const std::string& AText) { TLibFunctions::PrintLogs(AText, Settings().ShowLogs); });
    socket->RequestRegistration();
    gSocket = socket;
    return gSocket;
}

bool TVars::FlushKvSocket(std::chrono::milliseconds ALimit) {
    std::shared_ptr<TKvSocket> socket;
    {
        std::lock_guard lock(VarsDetail::gSocketLock);
        socket = VarsDetail::gSocket;
    }
    return !socket || socket->WaitUntilSent(ALimit);
}

void TVars::clear() {
    std::shared_ptr<TKvSocket> socket;
    {
        std::lock_guard lock(VarsDetail::gSocketLock);
        socket.swap(VarsDetail::gSocket);
    }
    if (socket)
        socket->Stop();
    socket.reset();
    TLibFunctions::Clear();
}
