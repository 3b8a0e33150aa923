#pragma once
#include <filesystem>
#include <string>

// The embedded engine reads its configuration, plugins and character sets from the folder the
// environment variable FIREBIRD names. The system's root runs in SuperServer mode, where one
// process holds a database file alone; the server and its job children open the same file at
// once, so they share a root of our own, <program folder>/firebird/, in SuperClassic mode.
namespace TFirebirdEnvironment {

// The text of our firebird.conf.
std::string ConfText();

// The installed Firebird root that goes with the client library ALibraryPath (where its plugins,
// messages and character sets are); /usr/lib/x86_64-linux-gnu/firebird/3.0 when none is found.
std::filesystem::path SystemRoot(const std::filesystem::path& ALibraryPath);

// Prepares AProgramFolder/firebird/ and sets FIREBIRD to it, unless FIREBIRD is set already.
// Must run before the client library is loaded; only the first call of a process acts. Never
// raises: a folder that cannot be prepared is logged and FIREBIRD is left unset.
// Answers the root the process uses (empty when the library's own default applies).
std::filesystem::path Prepare(const std::filesystem::path& AProgramFolder,
                              const std::filesystem::path& ALibraryPath);

// The root chosen by the first Prepare (empty before it, or when FIREBIRD was not ours).
std::filesystem::path Root();

// The folder of the embedded engine's shared memory: FIREBIRD_LOCK, /tmp/firebird without it.
std::filesystem::path LockFolder();

// Removes the engine's shared-memory files of LockFolder() that no process uses (none holds its
// lock on it, this one included), and answers how many. The engine builds a missing one anew; one left by
// a process killed inside it may keep a mutex taken for ever, which the engine does not undo
// (its lock tables it builds anew, its user-mapping store it does not). A file whose locks only
// processes that have ended still hold (the system releases them a moment after the end) is
// waited for, two seconds at most. To be called before the process's first attachment, once
// nothing else of the installation runs.
int RemoveUnusedSharedMemory();

}  // namespace TFirebirdEnvironment
