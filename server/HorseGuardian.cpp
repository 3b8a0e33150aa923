#include "server/HorseGuardian.hpp"

#include "framework/Logs.hpp"
#include "framework/SystemConfig.hpp"

void THorseGuardian::Registry() {}

void THorseGuardian::doStartGuardian() {
    TLibFunctions::PrintLogs(
        Tlogs{"[THorseGuardian.doStartGuardian]", "Guardian ainda não disponível nesta versão."},
        Settings().ShowLogs);
}

void THorseGuardian::doStopGuardian() {}
void THorseGuardian::startGuardian(THorseRequest&, THorseResponse&) {}
void THorseGuardian::stopGuardian(THorseRequest&, THorseResponse&) {}
void THorseGuardian::onGuardian() {}
void THorseGuardian::finalize() {}
