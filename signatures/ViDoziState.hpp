#pragma once
#include <filesystem>
#include <string>

#include "framework/IniFile.hpp"

// The state file of the daily e-signature run, "ViDozi.ini" beside the executable, section
// "VIDOZI": "IN_PROCESS" (a run holds the day), "SEND_FILES" (the run is switched on) and
// "LAST_UPDATE" (the day the next run sends, "dd/mm/yyyy"; yesterday when absent).
//
// Every reader that decides and every writer holds the exclusive lock of "ViDozi.lock" beside
// it, so that two requests never start two runs: the server claims "IN_PROCESS" for the child
// it starts, naming the claim in "CLAIM" and handing it to the child in the environment
// (kClaimVariable); the child goes on only with that claim (or with "IN_PROCESS" false), and
// the claim is released when the child ends, whatever way.
class TViDoziState {
public:
    static constexpr const char* kClaimVariable = "TORVANE_VIDOZI_CLAIM";

    // Takes the lock (waits for it); released by the destructor.
    TViDoziState();
    ~TViDoziState();
    TViDoziState(const TViDoziState&) = delete;
    TViDoziState& operator=(const TViDoziState&) = delete;

    TIniFile& Ini() { return FIni; }
    bool InProcess() const;
    bool SendFiles() const;
    // "LAST_UPDATE", or yesterday when it is absent or does not read.
    std::string LastUpdate() const;
    // Whether the run is due on AToday: not in process, switched on, AToday after LAST_UPDATE.
    bool Due(const std::string& AToday) const;
    std::string Claim() const;
    // Marks the file in process under AClaim.
    void SetClaim(const std::string& AClaim);
    // Clears "IN_PROCESS" and the claim when the claim is still AClaim (any claim when AClaim is
    // empty).
    void Release(const std::string& AClaim);

    static std::filesystem::path File();

private:
    int FLock = -1;
    TIniFile FIni;
};
