#include "server/HorseGuardian.hpp"

#include "framework/Logs.hpp"
#include "framework/SystemConfig.hpp"

// The watchdog's routes and timer come with the updater; until then starting it only says so.
void THorseGuardian::Registry() {}

void THorseGuardian::startGuardian() {
    TLibFunctions::PrintLogs(
        Tlogs{"[THorseGuardian.startGuardian]", "Guardian ainda não disponível nesta versão."},
        Settings().ShowLogs);
}

void THorseGuardian::finalize() {}
