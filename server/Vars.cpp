#include "server/Vars.hpp"

#include <stdexcept>

#include "framework/IniFile.hpp"
#include "framework/Logs.hpp"
#include "framework/ProgramFiles.hpp"

namespace {
TIniFile PathIni() {
    return TIniFile(TLibFunctions::PastaUtilitarios() + "path.ini");
}
}  // namespace

std::string TVars::IPKvServer() {
    return PathIni().ReadString("SISTEMA", "IP", "");
}

int TVars::PortKvServer() {
    return PathIni().ReadInteger("SISTEMA", "PORTA", 0);
}

TKvSocket& TVars::getKvScokect() {
    throw std::runtime_error("Link com o hub de sockets ainda não disponível nesta versão.");
}

void TVars::clear() {
    TLibFunctions::Clear();
}
