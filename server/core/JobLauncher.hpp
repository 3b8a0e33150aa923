#pragma once
#include <functional>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>

#include "framework/EntryPoint.hpp"

class THorseRequest;
struct TTblProtocoloRequisicoes;

// Starting a job: the route that accepts long work stores the request as a protocol, starts
// this program again with the job's switch and answers with the protocol at once.
//
// The child's command line is "-<job> <protocol id> -s <system> -e <entity> -c <competência>
// -y <exercise> -u <user id>", with "-p <value>" or "-t <value>" for the jobs that take one;
// each value is one word and never empty. The bearer token never goes on the command line:
// the child reads it from the protocol row, where it is stored encrypted.
//
// The server watches the child: when it ends abnormally (a crash, a kill, another exit code)
// while its protocol is still registered or running, the protocol ends with status 4, and the
// generation lock its run held goes (ReleaseLocksOf), so that the next start is not refused
// for a run that no longer exists.
class TJobLauncher {
public:
    // Deletes the generation lock rows of a protocol; bound by the host (the lock lives in the
    // accounting area).
    inline static TEntryPoint<void(const std::string& AProtocolId)> ReleaseLocksOf{
        "A liberação da trava de geração de um processo encerrado"};

    // What a child that died leaves besides its protocol: its queue rows and its generation
    // locks. Never raises (logs).
    static void ClearAfterDeath(const std::string& AProtocolId);
    // Raised by Launch, before anything starts, when the request's user (no administrator)
    // already has MaxJobsPerUser children running: each counts from its start until the
    // server sees it end, however it ends.
    struct TTooManyJobs : std::runtime_error {
        using std::runtime_error::runtime_error;
    };

    // The command line Launch gives the child of AProtocolId, its words joined by blanks (for
    // the log lines of the routes that start jobs).
    static std::string CommandLineText(THorseRequest& Req, const std::string& ASwitch,
                                       const std::string& AProtocolId,
                                       const std::string& AFlag = "",
                                       const std::string& AValue = "");
    // AFlag is "-p", "-t" or empty; AValue its value; AJobQuery, when given, written over the
    // request's query the child reads (the document a save hands to its job). Raises TTooManyJobs
    // (see above), or (after ending the protocol with status 4) when the child cannot be
    // started.
    static std::shared_ptr<TTblProtocoloRequisicoes> Launch(
        THorseRequest& Req, const std::string& ASwitch, const std::string& AFlag = "",
        const std::string& AValue = "",
        const std::map<std::string, std::string>* AJobQuery = nullptr);

private:
    static std::shared_ptr<TTblProtocoloRequisicoes> Start(
        THorseRequest& Req, const std::string& ASwitch, const std::string& AFlag,
        const std::string& AValue, const std::map<std::string, std::string>* AJobQuery,
        std::function<void()> AOnEnd);
};
