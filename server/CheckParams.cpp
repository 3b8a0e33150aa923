#include "server/CheckParams.hpp"

#include <signal.h>
#include <unistd.h>

#include <cstdio>
#include <future>
#include <memory>
#include <thread>

#include "framework/Ascii.hpp"
#include "framework/EntryPoint.hpp"
#include "framework/FirebirdClient.hpp"
#include "framework/JobChildren.hpp"
#include "framework/Json.hpp"
#include "framework/LibFunctionsDatabase.hpp"
#include "framework/Logs.hpp"
#include "framework/PoolManager.hpp"
#include "framework/ProgramFolder.hpp"
#include "framework/SystemConfig.hpp"
#include "server/Server.hpp"
#include "server/core/JobLauncher.hpp"
#include "server/core/JobState.hpp"
#include "server/core/KvServer.hpp"
#include "server/core/ProtocolRequest.hpp"
#include "server/core/RequestContent.hpp"
#include "server/core/StatusProtocol.hpp"
#include "server/core/Vars.hpp"

namespace CheckParams {

struct TJobSwitch {
    const char* Name;
    void (*Routine)();
};

// In the order the first argument is compared with them.
const TJobSwitch JobSwitches[] = {
    {"-printreport", TCheckParams::printReport},
    {"-contabilizar", TCheckParams::contabilizar},
    {"-importacaorestos", TCheckParams::importacaorestos},
    {"-importacaosaldosiniciais", TCheckParams::importacaosaldosiniciais},
    {"-atualizarsaldos", TCheckParams::atualizarSaldos},
    {"-pagamentolote", TCheckParams::pagamentoLotes},
    {"-pagamentorestoslote", TCheckParams::pagamentoRestosLotes},
    {"-publicarelatorios", TCheckParams::publicaRelatorios},
    {"-conciliacaobancaria", TCheckParams::conciliacaoBancaria},
    {"-ipclotes", TCheckParams::ipcLotes},
    {"-decretolotes", TCheckParams::decretoLotes},
    {"-estornarlote", TCheckParams::ipcLotesEstornar},
    {"-vidozi", TCheckParams::viDozi},
    {"-apurar4000", TCheckParams::apuraR4000},
    {"-esfinge", TCheckParams::esfinge},
};

const TJobSwitch* FindSwitch(const std::string& AArgument) {
    const std::string argument = TAscii::Lower(TAscii::Trim(AArgument));
    for (const auto& entry : JobSwitches)
        if (argument == entry.Name)
            return &entry;
    return nullptr;
}

// How much time the hub messages of the job's last updates get to leave before the process
// ends.
constexpr std::chrono::seconds kMessageFlushLimit(5);

// A job child lives for one job and ends with exit code 0 on every path. The heartbeat and
// the hub link are stopped first, the hub messages still queued get their chance to leave,
// the pooled connections are closed, the log ends (its writer thread closes the store) and the
// engine is shut down; then the process ends without running the destructors of statics other
// threads may still use.
[[noreturn]] void EndProcess() {
    try {
        TCheckParams::StopHeartbeat();
        TVars::FlushKvSocket(kMessageFlushLimit);
        TVars::clear();
        TPoolManager::finalize();
    } catch (const std::exception& e) {
        TLibFunctions::PrintLogs(Tlogs{"[TCheckParams.Start]", e.what()}, true);
    }
    TLibFunctions::EndLogs();
    TFirebirdClient::ShutdownAll(std::chrono::seconds(5));
    std::fflush(nullptr);
    _exit(0);
}

const std::string kServerGone =
    "O servidor que iniciou este processo terminou antes do fim do trabalho; o processo foi "
    "encerrado.";
const std::string kStopped =
    "O processo foi encerrado por um pedido de parada antes do fim do trabalho.";

// A child whose server is gone, or that is asked to stop (SIGTERM, SIGINT), ends: it says so
// in its protocol, leaves the engine and ends. A server killed inside the engine leaves locks
// that the engine frees only when its scan finds the owner dead, so the protocol gets some
// seconds; a child stuck inside the engine ends anyway once the bound has passed.
void EndEarly(const std::string& AWhy) {
    std::thread([] {
        std::this_thread::sleep_for(std::chrono::seconds(25));
        _exit(1);
    }).detach();
    // The log store is a database, which may be the stalled one: the text goes to the error
    // stream.
    std::fputs(("[TCheckParams.Start] " + AWhy + "\n").c_str(), stderr);
    const std::string protocolId = TJobState::Word(TJobState::kProtocol);
    if (!protocolId.empty()) {
        auto written = std::make_shared<std::promise<bool>>();
        std::future<bool> ended = written->get_future();
        std::thread([protocolId, written, AWhy] {
            // The heartbeat refreshes the generation lock: it stops before the lock goes, or
            // its refresh and the release meet as conflicting writes of the same row.
            TCheckParams::StopHeartbeat();
            const bool ended = TCheckParams::FailProtocol(protocolId, AWhy);
            // Its generation lock and queue rows go with it: a lock left behind would answer
            // this ended protocol to every generation asked for until nobody refreshed it for
            // minutes.
            if (ended)
                TJobLauncher::ClearAfterDeath(protocolId);
            written->set_value(ended);
        }).detach();
        // Not written in time (the engine stalled by the dead server) or not at all: the next
        // start ends it.
        if (ended.wait_for(std::chrono::seconds(15)) != std::future_status::ready || !ended.get())
            TJobChildren::RecordUnended(protocolId);
    }
    TLibFunctions::EndLogs();
    TFirebirdClient::ShutdownAll(std::chrono::seconds(5));
    std::fflush(nullptr);
    _exit(1);
}

}  // namespace CheckParams

bool TCheckParams::IsJobSwitch(const std::string& AArgument) {
    return CheckParams::FindSwitch(AArgument) != nullptr;
}

void TCheckParams::Start(const std::vector<std::string>& AArguments) {
    Tserver::setConfigSystem();
    if (AArguments.empty())
        return;
    const auto* job = CheckParams::FindSwitch(AArguments[0]);
    if (job == nullptr)
        return;
    TJobState::SetArguments(
        TJobState::FromCommandLine(TProgramFolder::ExecutablePath().string(), AArguments));
    TJobChildren::WatchServer([] { CheckParams::EndEarly(CheckParams::kServerGone); });
    // The stop signals stay blocked in every thread (the server's start blocked them); this
    // thread alone takes them.
    std::thread([] {
        sigset_t stops;
        sigemptyset(&stops);
        sigaddset(&stops, SIGTERM);
        sigaddset(&stops, SIGINT);
        int received = 0;
        if (sigwait(&stops, &received) == 0)
            CheckParams::EndEarly(CheckParams::kStopped);
    }).detach();
    // A child whose calls into later libraries are not all bound runs no job: its protocol
    // ends with the names of the unbound ones.
    if (const std::string refusal = TEntryPoints::Refusal(); !refusal.empty()) {
        TLibFunctions::PrintLogs(Tlogs{"[TCheckParams.Start]", refusal}, true);
        const std::string protocolId = TJobState::Word(TJobState::kProtocol);
        if (!protocolId.empty()) {
            ChildSetUp();
            FailProtocol(protocolId, refusal, true);
        }
        CheckParams::EndProcess();
    }
    try {
        job->Routine();
    } catch (const std::exception& e) {
        // What a routine did not handle itself still ends its protocol.
        TLibFunctions::PrintLogs(Tlogs{std::string("[TCheckParams.") + (job->Name + 1) + "]",
                                       e.what()},
                                 true);
        const std::string protocolId = TJobState::Word(TJobState::kProtocol);
        if (!protocolId.empty() && std::string(e.what()) != "Registro não encontrado.")
            FailProtocol(protocolId, e.what());
    }
    CheckParams::EndProcess();
}

void TCheckParams::ChildSetUp() {
    Tserver::initializeVars();
    Tserver::setConfigSystem();
    TKvServer::pathDatabase(false);
}

TCheckParams::TJobProtocol TCheckParams::ReachProtocol(bool AWithProtocolParam) {
    TJobProtocol job;
    job.Row = TProtocolRequestController::GetProtocol(TJobState::Word(TJobState::kProtocol),
                                                      nullptr);
    if (!job.Row)
        return job;
    job.Context = std::make_shared<TRequestContent>(
        TJobState::ContextFromArguments(job.Row->FToken, AWithProtocolParam));
    job.Connection = TLibFunctionsDatabase::newConnection(*job.Context);
    return job;
}

bool TCheckParams::FailProtocol(const std::string& AProtocolId, const std::string& AMessage,
                                bool AEvenIfEnded) {
    try {
        auto row = TProtocolRequestController::GetProtocol(AProtocolId, nullptr);
        if (!row || row->Fstatus == kProtocolFailed ||
            (row->Fstatus == kProtocolFinished && !AEvenIfEnded))
            return true;
        row->Fstatus = kProtocolFailed;
        row->Fresponse_content = TJson{{"Error", AMessage}}.dump();
        const TRequestContent context = TJobState::ContextFromArguments(row->FToken, false);
        TProtocolRequestController::UpdateProtocol(context, *row, nullptr, TtypeProcesso::tpInfo,
                                                   TtypeMessage::tmPrivate, false);
        return true;
    } catch (const std::exception& e) {
        TLibFunctions::PrintLogs(Tlogs{"[TCheckParams.FailProtocol]", e.what()}, true);
        return false;
    }
}

void TCheckParams::EndUnended() {
    for (const std::string& id : TJobChildren::TakeUnended()) {
        TJobLauncher::ClearAfterDeath(id);
        if (!FailProtocol(id, CheckParams::kServerGone)) {
            TJobChildren::RecordUnended(id);
            continue;
        }
        TLibFunctions::PrintLogs(
            Tlogs{"[Tserver.initialize:]", "Protocolo deixado aberto por um processo encerrado: " + id},
            true);
    }
}
