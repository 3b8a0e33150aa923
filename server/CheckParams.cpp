#include "server/CheckParams.hpp"
#include "framework/Ascii.hpp"

#include <cstdlib>

#include "framework/Logs.hpp"

namespace {

const char* const JobSwitches[] = {
    "-printreport",
    "-contabilizar",
    "-importacaorestos",
    "-importacaosaldosiniciais",
    "-atualizarsaldos",
    "-pagamentolote",
    "-pagamentorestoslote",
    "-publicarelatorios",
    "-conciliacaobancaria",
    "-ipclotes",
    "-decretolotes",
    "-estornarlote",
    "-vidozi",
    "-apurar4000",
    "-esfinge",
};

}  // namespace

bool TCheckParams::IsJobSwitch(const std::string& AArgument) {
    const std::string argument = TAscii::Lower(AArgument);
    for (const char* name : JobSwitches)
        if (argument == name)
            return true;
    return false;
}

void TCheckParams::Start(const std::vector<std::string>& AArguments) {
    if (AArguments.empty() || !IsJobSwitch(AArguments[0]))
        return;
    // The job routines come with the job dispatcher; until then a job child says so in the
    // day's log and ends, as every job does, with exit code 0.
    TLibFunctions::PrintLogs(
        Tlogs{"[TCheckParams.Start]",
              "Rotina de job ainda não disponível nesta versão: " + TAscii::Lower(AArguments[0])},
        true);
    std::exit(0);
}
