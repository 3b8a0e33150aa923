#include "signatures/ViDoziController.hpp"

#include <sys/stat.h>

#include <ctime>
#include <filesystem>
#include <mutex>
#include <stdexcept>
#include <tuple>

#include "framework/IniFile.hpp"
#include "framework/Processes.hpp"
#include "framework/ProgramFolder.hpp"
#include "framework/StrictNumber.hpp"

namespace ViDoziDetail {

// What tells that the state file changed: whether it exists, its size and its modification
// time (nanoseconds on Linux), from one stat of the file.
struct TFileStamp {
    bool Exists = false;
    off_t Size = 0;
    timespec Modified{};
    bool operator==(const TFileStamp& AOther) const {
        return Exists == AOther.Exists && Size == AOther.Size &&
               Modified.tv_sec == AOther.Modified.tv_sec &&
               Modified.tv_nsec == AOther.Modified.tv_nsec;
    }
};

TFileStamp StampOf(const std::filesystem::path& AFile) {
    struct stat info {};
    TFileStamp stamp;
    if (::stat(AFile.c_str(), &info) != 0 || !S_ISREG(info.st_mode))
        return stamp;
    stamp.Exists = true;
    stamp.Size = info.st_size;
    stamp.Modified = info.st_mtim;
    return stamp;
}

}  // namespace ViDoziDetail

// (year, month, day) of "dd/mm/yyyy", or nothing.
std::optional<std::tuple<int, int, int>> ViDoziParseDate(const std::string& text) {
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

std::string ViDoziNextDay(const std::string& ADate) {
    const auto date = ViDoziParseDate(ADate);
    if (!date)
        throw std::invalid_argument("Data inválida '" + ADate + "'");
    std::tm local{};
    local.tm_year = std::get<0>(*date) - 1900;
    local.tm_mon = std::get<1>(*date) - 1;
    local.tm_mday = std::get<2>(*date) + 1;
    local.tm_hour = 12;
    std::mktime(&local);
    char text[16];
    std::strftime(text, sizeof text, "%d/%m/%Y", &local);
    return text;
}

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
    auto last = ViDoziParseDate(ini.ReadString("VIDOZI", "LAST_UPDATE", ""));
    if (!last)
        last = ViDoziParseDate(ViDoziDate(-1));
    auto today = ViDoziParseDate(AToday);
    return !inProcess && sendFiles && today && last && *today > *last;
}

void TViDoziController::checkEnvio(THorseRequest& Req, THorseResponse& Res, const TNext& Next) {
    Next();
    // The job marks itself in the file once it runs; until it has, the requests that follow
    // would start it again, so this process starts at most one run a day. The file is read
    // again only when it changed (or the day did), not on every request.
    static std::mutex lock;
    static std::string startedOn;
    static std::string checkedOn;
    static ViDoziDetail::TFileStamp checkedStamp;
    static bool due = false;
    try {
        const std::string today = ViDoziDate();
        const ViDoziDetail::TFileStamp stamp =
            ViDoziDetail::StampOf(TProgramFolder::File("ViDozi.ini"));
        std::lock_guard guard(lock);
        if (startedOn == today)
            return;
        if (checkedOn != today || !(checkedStamp == stamp)) {
            due = IsDue(today);
            checkedOn = today;
            checkedStamp = stamp;
        }
        if (due) {
            startedOn = today;
            TLibFunctions::StartSelfDetached({"-vidozi"});
        }
    } catch (...) {
        // The check must never change the answer of the request it follows.
    }
}

void TViDoziController::Registry() {}

void TViDoziController::MakeRelatorios(TRequestContent& AContext) {
    throw std::runtime_error("A assinatura eletrônica dos relatórios ainda não está disponível "
                             "nesta versão.");
}

std::string TViDoziController::makeTokenLx() {
    throw std::runtime_error("O token interno da assinatura eletrônica ainda não está disponível "
                             "nesta versão.");
}
