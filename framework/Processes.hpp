#pragma once
#include <string>
#include <vector>

class THorseRequest;

namespace TLibFunctions {

// Starts the program's own executable again with AParameters as its command line and returns
// at once, without waiting and without capturing anything. The parameters are split at blanks
// (double quotes group a value with blanks) and handed over as arguments: no shell is involved.
// ACommand, Afolder and aWait are kept for the callers' sake and not used.
void CaptureConsoleOutput(const std::string& ACommand, const std::string& AParameters,
                          const std::string& Afolder, bool aWait);

// The same, with the arguments already split.
void StartSelfDetached(const std::vector<std::string>& AArguments);

// Splits a command line the way CaptureConsoleOutput does.
std::vector<std::string> SplitCommandLine(const std::string& ACommandLine);

// The address of the calling client: the proxy headers first, then the connection's peer.
std::string ClientIP(const THorseRequest& Req);

}  // namespace TLibFunctions

namespace TLibFunctions {
// The maker's utilities folder ("Brisden/Utilitarios/" in the program's folder), where
// "path.ini" gives the local agent's address.
std::string PastaUtilitarios();
}  // namespace TLibFunctions
