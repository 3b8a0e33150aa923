#include "server/EngineCheck.hpp"

#include <signal.h>
#include <unistd.h>

#include <atomic>
#include <string>
#include <vector>

#include "framework/Connection.hpp"
#include "framework/EngineWatch.hpp"
#include "framework/JobChildren.hpp"
#include "framework/LibFunctionsDatabase.hpp"
#include "framework/Logs.hpp"
#include "server/core/JobState.hpp"

namespace EngineCheckDetail {

std::atomic<int> gExitCode{0};

// An attachment of its own, outside the pool and the request slots: a slot taken by a busy
// server is no stall.
void Probe(const TConnectionParams& AParams) {
    TConnectionParams params = AParams;
    params.usePool = false;
    auto connection = TDatabase::Create(params);
    connection->Connect();
    connection->GetValueFromSql("SELECT 1 AS N FROM RDB$DATABASE");
}

// The log store is a database too, possibly the stalled one: the line goes to the console.
// The protocols of the children whose end was checked are left to the next start, which ends
// them (their end was to be written on the stalled database).
void StopStalled(std::chrono::seconds ALimit,
                 const std::vector<std::vector<std::string>>& AEnded) {
    for (const std::vector<std::string>& words : AEnded)
        if (words.size() > TJobState::kProtocol)
            TJobChildren::RecordUnended(words[TJobState::kProtocol]);
    TLibFunctions::printMemo(
        "[Tserver.EngineCheck] O banco de dados não respondeu em " +
            std::to_string(ALimit.count()) +
            " s depois que um processo de trabalho terminou por um sinal: o servidor será "
            "encerrado (código 1) para ser iniciado de novo.",
        "");
    gExitCode = 1;
    kill(getpid(), SIGTERM);
}

}  // namespace EngineCheckDetail

void TEngineCheck::Arm(std::chrono::seconds ALimit) {
    using namespace EngineCheckDetail;
    TConnectionParams params = TLibFunctionsDatabase::LoadFileIni("");
    if (params.Protocol != TProtocolConnection::pcLocal || ALimit.count() <= 0) {
        TEngineWatch::Disarm();
        return;
    }
    params.UserAtivo = true;
    params.UserBrisden = false;
    TEngineWatch::Arm({[params] { Probe(params); }, ALimit, [ALimit](const std::vector<std::vector<std::string>>& AEnded) {
                           StopStalled(ALimit, AEnded);
                       }});
}

int TEngineCheck::ExitCode() {
    return EngineCheckDetail::gExitCode;
}
