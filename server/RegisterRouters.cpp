#include "server/RegisterRouters.hpp"

#include <mutex>

#include "domain/entities/InfoCliente.hpp"
#include "domain/entities/InfoClienteController.hpp"
#include "framework/IniFile.hpp"
#include "framework/Logs.hpp"
#include "framework/ProgramFolder.hpp"
#include "framework/SystemConfig.hpp"
#include "server/http/Horse.hpp"
#include "signatures/ViDoziController.hpp"

void TRegisterRouters::setConfigSystem() {
    auto& settings = Settings();
    settings.SystemName = "TORVANE_CONTABIL";
    settings.SystemCode = 1;
    settings.Port = 20010;
    settings.UpdaterExecutable = "TorvaneContabilUpdate.exe";
    settings.UpdateServiceName = settings.SystemName + "_UPDATE";
    settings.PerUserLoginFb2 = true;
}

void TRegisterRouters::Registry() {
    THorse::Use(TViDoziController::checkEnvio);
    // Each subsystem's route registration is called here, in the fixed order of the route
    // list, as the subsystems are built.
}

namespace {

// Lets the daily e-signature run start again after the desktop server restarts on the day it
// already ran.
void ResetViDoziDay() {
    TIniFile ini(TProgramFolder::File("ViDozi.ini"));
    const std::string yesterday = ViDoziDate(-1);
    if (ini.ReadString("VIDOZI", "LAST_UPDATE", yesterday) == ViDoziDate())
        ini.WriteString("VIDOZI", "LAST_UPDATE", yesterday);
    ini.WriteBool("VIDOZI", "IN_PROCESS", false);
}

}  // namespace

void TRegisterRouters::AfterStart() {
    static std::mutex lock;
    std::lock_guard guard(lock);
    auto& settings = Settings();
    if (settings.ClientStateCode != 0)
        return;  // another request loaded it meanwhile
    try {
        TInfoClienteController::Load();
        if (const TInfoCliente* info = TInfoCliente::Instance()) {
            settings.ScriptVersion = info->script;
            settings.DatabaseRelease = info->versao_banco_release;
            settings.SetDec10540(info->dec_10540);
            settings.ClientStateCode = info->ibge_estado;
        }
        if (settings.FirstArgument.empty())
            ResetViDoziDay();
    } catch (const std::exception& e) {
        TLibFunctions::PrintLogs(Tlogs{"[TRegisterRouters.AfterStart]", e.what()},
                                 settings.ShowLogs);
    }
}

void TRegisterRouters::OnDestroy() {
    TInfoCliente::Destroy();
}
