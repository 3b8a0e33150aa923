#pragma once
#include <string>
#include <vector>

class TRequestContent;

// The words of a job's command line: position 0 is the executable's path, 1 the job switch,
// 2 the protocol id, then "-s" system, "-e" entity, "-c" competência, "-y" exercise, "-u"
// user id and, for some jobs, "-p" or "-t" and its value (positions 13 and 14).
using TAcoesList = std::vector<std::string>;

// What a job child keeps for the whole process: the argument list (replaced by a queued row's
// words when the child runs that row) and the queue row it is running. The heartbeat thread
// reads both while the main thread runs the job, so every access is locked.
namespace TJobState {

// Positions of the words in the argument list.
inline constexpr size_t kSwitch = 1;
inline constexpr size_t kProtocol = 2;
inline constexpr size_t kSystem = 4;
inline constexpr size_t kEntity = 6;
inline constexpr size_t kCompetencia = 8;
inline constexpr size_t kExercise = 10;
inline constexpr size_t kUser = 12;
inline constexpr size_t kValue = 14;

// The non-empty words of a command line at positions 0 to 50. A "-a" word and the word after
// it are left out: the bearer token never travels on the command line, and a launcher that
// still writes one must not shift every other value.
TAcoesList FromCommandLine(const std::string& AExecutable, const std::vector<std::string>& AArguments);
// A queued row's CONTENT: the words joined by "|" (blanks do not split).
TAcoesList FromQueueContent(const std::string& AContent);
std::string ToQueueContent(const TAcoesList& AList);

void SetArguments(TAcoesList AList);
TAcoesList Arguments();
// The word at a position, surrounding blanks removed; empty when the list is shorter.
std::string Word(size_t APosition);

void SetCurrentQueueRow(std::string AInternalId);
std::string CurrentQueueRow();

// The request context of a job run from the argument list: the headers "authorization" (the
// protocol's stored token), "sistema" (this program's code), "entidade", "competencia",
// "exercicio" and "idusuario", and, with AWithProtocolParam, the params entry "protocolID".
TRequestContent ContextFromArguments(const std::string& AToken, bool AWithProtocolParam);

}  // namespace TJobState
