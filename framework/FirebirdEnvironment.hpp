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

}  // namespace TFirebirdEnvironment
