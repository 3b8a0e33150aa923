#include "server/core/JobLauncher.hpp"

#include <chrono>
#include <map>
#include <mutex>
#include <optional>
#include <stdexcept>
#include <vector>

#include "framework/Ascii.hpp"
#include "framework/Json.hpp"
#include "framework/LocalStorage.hpp"
#include "framework/Logs.hpp"
#include "framework/Processes.hpp"
#include "framework/SystemConfig.hpp"
#include "server/core/JobState.hpp"
#include "server/core/KvDadosCompetencia.hpp"
#include "server/core/ProtocolRequest.hpp"
#include "server/core/RequestContent.hpp"
#include "server/core/StatusProtocol.hpp"
#include "server/http/HorseRequest.hpp"

namespace JobLauncher {

const std::string kEndedAbnormally =
    "O processo do protocolo terminou de forma inesperada, sem concluir o trabalho.";
const std::string kNotStarted = "Não foi possível iniciar o processo do protocolo.";

// The time bound of a job by its switch (the settings of Vuvivova.ini).
std::chrono::seconds TimeLimitOf(const std::string& ASwitch) {
    const std::string job = TAscii::Lower(ASwitch);
    const TSettings& settings = Settings();
    if (job == "-printreport")
        return std::chrono::seconds(settings.PrintTimeLimitSeconds);
    if (job == "-contabilizar" || job == "-atualizarsaldos")
        return std::chrono::seconds(settings.BookGenerationTimeLimitSeconds);
    if (job == "-esfinge")
        return std::chrono::seconds(settings.EsfingeSendTimeLimitSeconds);
    return std::chrono::seconds(settings.JobTimeLimitSeconds);
}

// The protocol's text for a child ended at its bound: the bound in minutes when it is whole
// minutes, in seconds otherwise.
std::string PastLimitText(std::chrono::seconds ALimit) {
    const long long seconds = ALimit.count();
    const std::string bound = seconds % 60 == 0
                                  ? std::to_string(seconds / 60) + (seconds == 60 ? " minuto" : " minutos")
                                  : std::to_string(seconds) + (seconds == 1 ? " segundo" : " segundos");
    return "O processo do protocolo passou do tempo limite de " + bound +
           " e foi encerrado sem concluir o trabalho.";
}

// One word of the command line: no blanks inside, never empty.
std::string WordOf(const std::string& AValue, const std::string& AWhenEmpty) {
    std::string word;
    for (char c : TAscii::Trim(AValue))
        if (c != ' ' && c != '\t' && c != '\r' && c != '\n')
            word += c;
    return word.empty() ? AWhenEmpty : word;
}

std::vector<std::string> CommandLine(THorseRequest& Req, const std::string& ASwitch,
                                     const std::string& AProtocolId, const std::string& AFlag,
                                     const std::string& AValue) {
    TKvDadosCompetencia context = ContextOf(Req);
    std::vector<std::string> words{ASwitch,
                                   AProtocolId,
                                   "-s",
                                   WordOf(Req.Header("sistema"), "0"),
                                   "-e",
                                   std::to_string(context.entidade),
                                   "-c",
                                   std::to_string(context.competencia),
                                   "-y",
                                   std::to_string(context.exercicio),
                                   "-u",
                                   std::to_string(context.idusuario)};
    if (!AFlag.empty()) {
        words.push_back(AFlag);
        words.push_back(WordOf(AValue, "s"));
    }
    return words;
}

// Ends a protocol its child left open. The launching request is gone by then: its snapshot,
// kept in memory, addresses the user's message.
// AOverFailure also replaces the text of a protocol that already failed: a child ended at its
// bound is asked to stop, and ends its protocol with the stop's text before the launcher can
// say why it was stopped.
void EndOpenProtocol(const TRequestContent& ASnapshot, const std::string& AProtocolId,
                     const std::string& AMessage, bool AOverFailure = false) {
    try {
        auto row = TProtocolRequestController::GetProtocol(AProtocolId, nullptr);
        if (!row || (row->Fstatus != kProtocolRegistered && row->Fstatus != kProtocolRunning &&
                     !(AOverFailure && row->Fstatus == kProtocolFailed)))
            return;
        row->Fstatus = kProtocolFailed;
        row->Fresponse_content = TJson{{"Error", AMessage}}.dump();
        TProtocolRequestController::UpdateProtocol(ASnapshot, *row, nullptr,
                                                   TtypeProcesso::tpInfo, TtypeMessage::tmPrivate,
                                                   false);
    } catch (const std::exception& e) {
        TLibFunctions::PrintLogs(Tlogs{"[TJobLauncher.Launch]", e.what()}, true);
    }
}

// A child that died leaves the queue row of its job behind, marked as running: every later
// generation would wait behind it. Its own rows go; a row of another job that it was running
// goes back to waiting through the store's rule for rows nobody refreshes.
void RemoveQueueRows(const std::string& AProtocolId) {
    try {
        TLocalStorage queue("");
        for (const auto& row : queue.Get("contabilizacao")) {
            const TAcoesList words = TJobState::FromQueueContent(row.Content);
            if (words.size() > TJobState::kProtocol && words[TJobState::kProtocol] == AProtocolId)
                queue.Remove(row.InternalId);
        }
    } catch (const std::exception& e) {
        TLibFunctions::PrintLogs(Tlogs{"[TJobLauncher.Launch]", e.what()}, true);
    }
}

// The generation lock of a child that died stays for minutes (until nobody refreshes it):
// every start of a generation would answer the dead run's protocol meanwhile.
void ReleaseLocks(const std::string& AProtocolId) {
    try {
        TJobLauncher::ReleaseLocksOf(AProtocolId);
    } catch (const std::exception& e) {
        TLibFunctions::PrintLogs(Tlogs{"[TJobLauncher.Launch]", e.what()}, true);
    }
}

}  // namespace JobLauncher

std::string TJobLauncher::CommandLineText(THorseRequest& Req, const std::string& ASwitch,
                                          const std::string& AProtocolId,
                                          const std::string& AFlag, const std::string& AValue) {
    std::string text;
    for (const std::string& word :
         JobLauncher::CommandLine(Req, ASwitch, AProtocolId, AFlag, AValue))
        text += (text.empty() ? "" : " ") + word;
    return text;
}

void TJobLauncher::ClearAfterDeath(const std::string& AProtocolId) {
    JobLauncher::RemoveQueueRows(AProtocolId);
    JobLauncher::ReleaseLocks(AProtocolId);
}

std::shared_ptr<TTblProtocoloRequisicoes> TJobLauncher::Launch(THorseRequest& Req,
                                                               const std::string& ASwitch,
                                                               const std::string& AFlag,
                                                               const std::string& AValue,
                                                               const TQueryDict* AJobQuery) {
    // The user the access check resolved; a request of no user (a sibling server, a job's own
    // snapshot) and administrators are not counted.
    const TRequestIdentity* identity = Req.Identity();
    const std::optional<TRequestUser> user = identity ? identity->User : std::nullopt;
    if (!user || user->Administrator)
        return Start(Req, ASwitch, AFlag, AValue, AJobQuery, {});
    static std::mutex lock;
    static std::map<int, int> running;  // children running per user
    const int userId = user->UserId;
    const int limit = Settings().MaxJobsPerUser;
    {
        std::lock_guard guard(lock);
        int& count = running[userId];
        if (count >= limit)
            throw TTooManyJobs("O usuário já tem " + std::to_string(limit) +
                               (limit == 1 ? " processo" : " processos") +
                               " em andamento (impressões ou outros trabalhos): aguarde o fim de "
                               "um deles para pedir outro.");
        ++count;
    }
    const auto release = [userId] {
        std::lock_guard guard(lock);
        if (--running[userId] <= 0)
            running.erase(userId);
    };
    try {
        return Start(Req, ASwitch, AFlag, AValue, AJobQuery, release);
    } catch (...) {
        release();  // no child: nothing else gives the slot back
        throw;
    }
}

std::shared_ptr<TTblProtocoloRequisicoes> TJobLauncher::Start(
    THorseRequest& Req, const std::string& ASwitch, const std::string& AFlag,
    const std::string& AValue, const TQueryDict* AJobQuery, std::function<void()> AOnEnd) {
    auto protocol = TProtocolRequestController::initializeProtocol(Req, nullptr, AJobQuery);
    const std::string id = protocol->Fid;
    auto snapshot = std::make_shared<TRequestContent>(&Req);
    snapshot->RequestReference = nullptr;
    const auto words = JobLauncher::CommandLine(Req, ASwitch, id, AFlag, AValue);
    const std::chrono::seconds limit = JobLauncher::TimeLimitOf(ASwitch);
    const bool started = TLibFunctions::StartSelfDetached(
        words, {}, limit, [snapshot, id, limit, AOnEnd](TLibFunctions::TChildEnd AEnd) {
            if (AOnEnd)
                AOnEnd();
            // A queued job ends normally with its protocol still registered: it waits its turn.
            if (AEnd == TLibFunctions::TChildEnd::Well)
                return;
            TJobLauncher::ClearAfterDeath(id);
            if (AEnd == TLibFunctions::TChildEnd::PastLimit)
                JobLauncher::EndOpenProtocol(*snapshot, id, JobLauncher::PastLimitText(limit),
                                             true);
            else
                JobLauncher::EndOpenProtocol(*snapshot, id, JobLauncher::kEndedAbnormally);
        });
    if (!started) {
        JobLauncher::EndOpenProtocol(*snapshot, id, JobLauncher::kNotStarted);
        throw std::runtime_error(JobLauncher::kNotStarted);
    }
    return protocol;
}
