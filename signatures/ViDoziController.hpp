#pragma once
#include <optional>
#include <string>
#include <tuple>

#include "server/http/Horse.hpp"

class TRequestContent;

// The daily e-signature run: its state lives in "ViDozi.ini" beside the executable.
class TViDoziController {
public:
    // Last global middleware: after the answer, starts the "-vidozi" job when the day's run is
    // due. Never changes the answer.
    static void checkEnvio(THorseRequest& Req, THorseResponse& Res, const TNext& Next);
    // Whether the run is due by the file's state on the given day ("dd/mm/yyyy").
    static bool IsDue(const std::string& AToday);
    static void Registry();
    // The day's e-signature of the reports, for the run's context. Not part of this version yet:
    // raises a clear message.
    static void MakeRelatorios(TRequestContent& AContext);
    // The internal token of the run, valid only for what the run calls. Never logged.
    static std::string makeTokenLx();
};

// Dates of "ViDozi.ini" are "dd/mm/yyyy". AOffsetDays moves from today.
std::string ViDoziDate(int AOffsetDays = 0);
// (year, month, day) of such a date, or nothing; and the day after it.
std::optional<std::tuple<int, int, int>> ViDoziParseDate(const std::string& text);
std::string ViDoziNextDay(const std::string& ADate);
