#include "signatures/ViDoziController.hpp"

#include <ctime>
#include <tuple>

#include "framework/IniFile.hpp"
#include "framework/Processes.hpp"
#include "framework/ProgramFolder.hpp"
#include "framework/StrictNumber.hpp"

namespace {

// (year, month, day) of "dd/mm/yyyy", or nothing.
std::optional<std::tuple<int, int, int>> ParseDate(const std::string& text) {
    if (text.size() != 10 || text[2] != '/' || text[5] != '/')
        return std::nullopt;
    auto day = TStrictNumber::ToInt64(text.substr(0, 2));
    auto month = TStrictNumber::ToInt64(text.substr(3, 2));
    auto year = TStrictNumber::ToInt64(text.substr(6, 4));
    if (!day || !month || !year || *month < 1 || *month > 12 || *day < 1 || *day > 31)
        return std::nullopt;
    return std::make_tuple(static_cast<int>(*year), static_cast<int>(*month),
                           static_cast<int>(*day));
}

}  // namespace

std::string ViDoziDate(int AOffsetDays) {
    std::time_t moment = std::time(nullptr) + static_cast<std::time_t>(AOffsetDays) * 24 * 3600;
    std::tm local{};
    localtime_r(&moment, &local);
    char text[16];
    std::strftime(text, sizeof text, "%d/%m/%Y", &local);
    return text;
}

bool TViDoziController::IsDue(const std::string& AToday) {
    TIniFile ini(TProgramFolder::File("ViDozi.ini"));
    const bool inProcess = ini.ReadBool("VIDOZI", "IN_PROCESS", false);
    const bool sendFiles = ini.ReadBool("VIDOZI", "SEND_FILES", false);
    auto last = ParseDate(ini.ReadString("VIDOZI", "LAST_UPDATE", ""));
    if (!last)
        last = ParseDate(ViDoziDate(-1));
    auto today = ParseDate(AToday);
    return !inProcess && sendFiles && today && last && *today > *last;
}

void TViDoziController::checkEnvio(THorseRequest& Req, THorseResponse& Res, const TNext& Next) {
    Next();
    // The job marks itself in the file once it runs; until it has, the requests that follow
    // would start it again, so this process starts at most one run a day.
    static std::mutex lock;
    static std::string startedOn;
    try {
        const std::string today = ViDoziDate();
        std::lock_guard guard(lock);
        if (startedOn != today && IsDue(today)) {
            startedOn = today;
            TLibFunctions::StartSelfDetached({"-vidozi"});
        }
    } catch (...) {
        // The check must never change the answer of the request it follows.
    }
}

void TViDoziController::Registry() {}
