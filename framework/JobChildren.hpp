#pragma once
#include <sys/types.h>

#include <chrono>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

// A server and its job children. Each child carries in its environment the program folder
// and the server (process id and start time) that started it, so that
//  - a child ends when its server is gone, whatever killed the server;
//  - a start ends the children an earlier server of the same folder left behind, before it
//    opens the database they may still hold.
namespace TJobChildren {

// The environment entries "NAME=value" that mark a process started now as a job child of
// this server. A child that starts another keeps the marks it was given: the server is the
// one whose life counts.
std::vector<std::string> Marks();

// In a job child: AOnGone runs on a thread of its own as soon as the server that started the
// child is gone (at once when it is already gone). Without marks (a child started by hand)
// nothing is watched.
void WatchServer(std::function<void()> AOnGone);

// A process of this machine: its id, its command line (words joined by blanks) and its words.
struct TProcess {
    pid_t Pid = 0;
    std::string CommandLine;
    std::vector<std::string> Words;
};

// The job children of this program folder whose server is gone: stopped with SIGTERM, and
// with SIGKILL when still alive after AGrace. The ones found, as they were.
std::vector<TProcess> EndOrphans(std::chrono::milliseconds AGrace);

// The protocols whose jobs ended without ending them (a child whose server was killed inside
// the engine cannot write; an orphan the start killed did not get to): one id per line of a
// file in the program folder, which any process of it may add to and the next start reads.
void RecordUnended(const std::string& AProtocolId);
// The ids recorded so far, taken out of the file.
std::vector<std::string> TakeUnended();

// The processes other than this one that hold AFile, or a file under it, open.
std::vector<TProcess> HoldersOf(const std::filesystem::path& AFile);

}  // namespace TJobChildren
