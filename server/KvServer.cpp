#include "server/KvServer.hpp"

#include <stdexcept>

#include "framework/Logs.hpp"
#include "framework/SystemConfig.hpp"

const char* const KvServerUnavailable =
    "Link com o agente local ainda não disponível nesta versão.";

// Start-up goes on without the agent: the database string stays as configured.
void TKvServer::pathDatabase(bool) {
    TLibFunctions::PrintLogs(Tlogs{"[TKvServer.pathDatabase]", KvServerUnavailable},
                             Settings().ShowLogs);
}

// 0 is the "not known" entity code of the settings.
int TKvServer::getCodigoEntidade() {
    return 0;
}

std::string TKvServer::pathRepositorio() {
    throw std::runtime_error(KvServerUnavailable);
}

void TKvServer::UpdateFile(const std::string&, const std::string&, bool, bool) {
    throw std::runtime_error(KvServerUnavailable);
}

bool TKvServer::IsMaquinaBrisden() {
    return false;
}

void TKvServer::clear() {}
