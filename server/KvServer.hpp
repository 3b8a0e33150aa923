#pragma once
#include <string>

// The link to the maker's local agent (entity code, database string, repository folder, file
// updates). The agent does not run on this machine yet: until the link is built every call
// fails with TKvServerUnavailable, except the questions whose closed answer is safe.
class TKvServer {
public:
    // Reads the agent's database string for this system into the settings.
    static void pathDatabase(bool ACustomPath);
    static int getCodigoEntidade();
    static std::string pathRepositorio();
    static void UpdateFile(const std::string& ASource, const std::string& ATarget, bool ALog,
                           bool ACheckDate);
    // Whether this is one of the maker's machines; false until the machine check exists.
    static bool IsMaquinaBrisden();
    static void clear();
};

extern const char* const KvServerUnavailable;
