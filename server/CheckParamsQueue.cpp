// The book-generation queue and the heartbeat of the job child (see CheckParams.hpp).
//
// Only one book generation runs at a time: a "-contabilizar" job (or an "-esfinge" send of
// payment orders, which runs the generation first) places its argument list in the queue
// database as an ACOES row titled "contabilizacao". A job that finds the queue empty runs; a
// job that finds a row running leaves its own waiting and ends, and the running job's process
// runs the waiting rows, one by one, after its own. The queue is the program folder's own; the
// generation lock row in the database keeps apart the generations of servers that share it.

#include <climits>
#include <condition_variable>
#include <mutex>
#include <thread>

#include "domain/accounting/RegistroGeracaoDAO.hpp"
#include "framework/Ascii.hpp"
#include "framework/LibFunctionsDatabase.hpp"
#include "framework/LocalStorage.hpp"
#include "framework/Logs.hpp"
#include "framework/StrictNumber.hpp"
#include "framework/SystemConfig.hpp"
#include "server/CheckParams.hpp"
#include "server/core/JobState.hpp"
#include "server/core/ProtocolRequest.hpp"
#include "server/core/RequestContent.hpp"
#include "server/core/StatusProtocol.hpp"
#include "server/core/Vars.hpp"

namespace CheckParamsQueue {

const std::string kQueueTitle = "contabilizacao";
const std::string kQueuedMessage = "Processo adicionado para a fila de execução, aguarde.";

struct THeartbeat {
    std::mutex Lock;
    std::condition_variable Wake;
    bool Running = false;
    std::thread Thread;
    std::chrono::milliseconds Interval{5000};
};

THeartbeat& Heartbeat() {
    static THeartbeat heartbeat;
    return heartbeat;
}

int WordAsInteger(size_t APosition) {
    const std::string word = TJobState::Word(APosition);
    const auto value = TStrictNumber::ToInt64(word);
    if (!value || *value < INT32_MIN || *value > INT32_MAX)
        throw std::invalid_argument("Valor inválido na linha de comando do job: '" + word + "'");
    return static_cast<int>(*value);
}

// The job's lock row: its exercise, entity, user and protocol.
TRegistroGeracao JobLock() {
    TRegistroGeracao lock;
    lock.Fexe_ano = WordAsInteger(TJobState::kExercise);
    lock.Fent_codigo = WordAsInteger(TJobState::kEntity);
    lock.Fusuario = WordAsInteger(TJobState::kUser);
    lock.Fdata = TDateTime::Now();
    lock.Fid_protocolo = TJobState::Word(TJobState::kProtocol);
    return lock;
}

// One beat: the lock row is refreshed, never written back once the run deleted it (a finished
// run leaves no lock), and the current queue row too.
void Beat() {
    auto connection = TLibFunctionsDatabase::newConnection();
    TRegistroGeracaoDAO(*connection).Refresh(JobLock());
    const std::string queueRow = TJobState::CurrentQueueRow();
    if (!queueRow.empty())
        TLocalStorage("").update(queueRow, 1);
}

// The heartbeat thread: a beat each interval while the running flag is set. An error ends
// the heartbeat; the job goes on.
void BeatUntilStopped() {
    auto& heartbeat = Heartbeat();
    std::unique_lock lock(heartbeat.Lock);
    while (heartbeat.Running) {
        const auto interval = heartbeat.Interval;
        if (heartbeat.Wake.wait_for(lock, interval, [&] { return !heartbeat.Running; }))
            break;
        lock.unlock();
        try {
            Beat();
        } catch (const std::exception& e) {
            TLibFunctions::PrintLogs(Tlogs{"[TCheckParams.onTimerExecute]", e.what()}, true);
            lock.lock();
            break;
        }
        lock.lock();
    }
}

bool QueueInUse() {
    return TLocalStorage::LogServerAnswers();
}

void RunThroughQueue(bool AWithProtocolParam);

// The run of the current row within a pass of the queue: its failure (a row whose protocol is
// gone, say) is logged and the pass goes on to the rows that wait.
void RunRowOfPass() {
    try {
        TCheckParams::RunCurrentRow();
    } catch (const std::exception& e) {
        TLibFunctions::PrintLogs(Tlogs{"[TCheckParams.executaFila]", e.what()}, true);
    }
}

}  // namespace CheckParamsQueue

void TCheckParams::SetHeartbeatInterval(std::chrono::milliseconds AInterval) {
    auto& heartbeat = CheckParamsQueue::Heartbeat();
    std::lock_guard lock(heartbeat.Lock);
    heartbeat.Interval = AInterval;
}

void TCheckParams::onTimerExecute() {
    StopHeartbeat();
    // The run holds its lock from its start: the start route wrote the row under its protocol
    // (it is written here only when it is not there), and the beats only refresh it. No route
    // admitted the generation an e-Sfinge send runs first: it takes its lock after this, by
    // the admission rule (TakeLock), never over another run's row.
    const bool takesLock = TAscii::Lower(TJobState::Word(TJobState::kSwitch)) != "-esfinge";
    try {
        auto lock = CheckParamsQueue::JobLock();
        auto connection = TLibFunctionsDatabase::newConnection();
        TRegistroGeracaoDAO locks(*connection);
        if (!locks.Refresh(lock) && takesLock)
            locks.AppendEditRecord(lock, TTipoAcaoGravar::tpPost);
    } catch (const std::exception& e) {
        TLibFunctions::PrintLogs(Tlogs{"[TCheckParams.onTimerExecute]", e.what()}, true);
    }
    auto& heartbeat = CheckParamsQueue::Heartbeat();
    std::lock_guard lock(heartbeat.Lock);
    heartbeat.Running = true;
    heartbeat.Thread = TVars::AddThreadMonitor(std::thread(CheckParamsQueue::BeatUntilStopped));
}

void TCheckParams::TakeLock(const TJobProtocol& AJob) {
    using namespace CheckParamsQueue;
    TRegistroGeracao lock = JobLock();
    bool told = false;
    for (;;) {
        {
            auto connection = TLibFunctionsDatabase::newConnection();
            const auto admission = TRegistroGeracaoDAO(*connection).Admit(lock);
            // A row of this very protocol is this run's own (a run taken again from the queue).
            if (admission.Admitted || admission.Holder.Fid_protocolo == lock.Fid_protocolo)
                return;
        }
        if (!told) {
            auto own = TProtocolRequestController::GetProtocol(lock.Fid_protocolo,
                                                               AJob.Connection.get());
            if (own) {
                own->Fresponse_content = kQueuedMessage;
                TProtocolRequestController::UpdateProtocol(*AJob.Context, *own,
                                                           AJob.Connection.get(),
                                                           TtypeProcesso::tpInfo,
                                                           TtypeMessage::tmPrivate, false);
            }
            told = true;
        }
        std::chrono::milliseconds interval;
        {
            auto& heartbeat = Heartbeat();
            std::lock_guard guard(heartbeat.Lock);
            interval = heartbeat.Interval;
        }
        std::this_thread::sleep_for(interval);
    }
}

void TCheckParams::StopHeartbeat() {
    auto& heartbeat = CheckParamsQueue::Heartbeat();
    std::thread thread;
    {
        std::lock_guard lock(heartbeat.Lock);
        heartbeat.Running = false;
        thread = std::move(heartbeat.Thread);
    }
    heartbeat.Wake.notify_all();
    if (thread.joinable())
        thread.join();
}

void TCheckParams::carregaParametros(const std::string& AText) {
    TJobState::SetArguments(TJobState::FromQueueContent(AText));
}

bool TCheckParams::adicionaFila(IConnection& AConnection) {
    using namespace CheckParamsQueue;
    if (!QueueInUse())
        return true;
    TLocalStorage queue("");
    const auto rows = queue.Get(kQueueTitle);
    const bool nothingQueued = rows.empty();
    TJobState::SetCurrentQueueRow(queue.add(
        kQueueTitle, TJobState::ToQueueContent(TJobState::Arguments()), nothingQueued ? 1 : 0));
    if (nothingQueued)
        return true;

    bool runsNow = false;
    auto own = TProtocolRequestController::GetProtocol(TJobState::Word(TJobState::kProtocol),
                                                       &AConnection);
    if (own) {
        own->Fresponse_content = kQueuedMessage;
        const TRequestContent context = TJobState::ContextFromArguments(own->FToken, false);
        // Nothing is running: this process runs the first waiting row (an earlier job's)
        // and leaves its own waiting for the pass after it.
        if (rows.front().Status == 0) {
            TJobState::SetCurrentQueueRow(rows.front().InternalId);
            queue.update(rows.front().InternalId, 1);
            carregaParametros(rows.front().Content);
            runsNow = true;
        }
        TProtocolRequestController::UpdateProtocol(context, *own, &AConnection,
                                                   TtypeProcesso::tpInfo, TtypeMessage::tmPrivate,
                                                   false);
    }
    return runsNow;
}

void TCheckParams::executaFila(int AMode) {
    using namespace CheckParamsQueue;
    if (AMode == 1) {
        esfingeEnvio();
        return;
    }
    while (QueueInUse()) {
        bool ranOne = false;
        for (const auto& row : TLocalStorage("").Get(kQueueTitle)) {
            // A running row belongs to another job's process: running it here too would run
            // one generation twice at the same time.
            if (row.Status != 0)
                continue;
            TJobState::SetCurrentQueueRow(row.InternalId);
            TLocalStorage("").update(row.InternalId, 1);
            carregaParametros(row.Content);
            RunRowOfPass();
            ranOne = true;
        }
        if (!ranOne)
            return;
    }
}

void TCheckParams::RunCurrentRow() {
    contabilizar1();
    // A queued e-Sfinge send of payment orders sends after its generation, whichever process
    // ran the row.
    if (TAscii::Lower(TJobState::Word(TJobState::kSwitch)) != "-esfinge")
        return;
    try {
        executaFila(1);
    } catch (const std::exception& e) {
        TLibFunctions::PrintLogs(Tlogs{"[TCheckParams.esfinge]", e.what()}, true);
        FailProtocol(TJobState::Word(TJobState::kProtocol), e.what(), true);
    }
}

// A generation job's way through the queue: its protocol and context, its place in the queue
// and, when it runs now, its run (its own row, or the first waiting row it took) and then every
// row that waits, its own included, whatever became of the first.
void CheckParamsQueue::RunThroughQueue(bool AWithProtocolParam) {
    const TCheckParams::TJobProtocol job = TCheckParams::ReachProtocol(AWithProtocolParam);
    if (!job.Row)
        throw std::runtime_error("Registro não encontrado.");
    TJobState::SetCurrentQueueRow("");
    auto connection = job.Connection;
    if (TCheckParams::adicionaFila(*connection)) {
        connection.reset();
        RunRowOfPass();
        TCheckParams::executaFila(0);
    }
}

void TCheckParams::contabilizar() {
    ChildSetUp();
    CheckParamsQueue::RunThroughQueue(false);
}

void TCheckParams::esfinge() {
    ChildSetUp();
    const std::string type = TAscii::Upper(TJobState::Word(TJobState::kValue));
    if (type != "OPS") {
        esfingeEnvio();
        return;
    }
    CheckParamsQueue::RunThroughQueue(true);
}
