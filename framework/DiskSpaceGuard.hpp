#pragma once
#include <cstdint>
#include <filesystem>
#include <vector>

// The server's own reserve of disk space. The embedded engine does not survive a disk that
// fills under it (it can write a page that refers to data pages it failed to write), so the
// server stops writing well before that: while a watched file system (the database file's, the
// program folder's with the log databases and the job files) has less free space than the
// reserve, the requests that would write are refused with kRefusalText (503) before they reach
// the database, and reads go on. Free space is read with statvfs at most once a second; each
// switch, to low and back, is logged once.
namespace TDiskSpaceGuard {

extern const char* const kRefusalText;

// The folders to watch and the reserve in bytes (0: no guard). Called at start-up; the state
// is read again at the next check.
void Configure(std::vector<std::filesystem::path> AFolders, uint64_t AReserveBytes);

// True while a watched file system has less free space than the reserve.
bool Low();

// Raises when Low(), as a failure of the service (the request is answered 503 with
// kRefusalText): for the steps that write outside a write method (a job's protocol row).
void RefuseWhenLow();

}  // namespace TDiskSpaceGuard
