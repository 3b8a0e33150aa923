#pragma once
#include <string>

#include "server/http/Horse.hpp"

// The daily e-signature run: its state lives in "ViDozi.ini" beside the executable.
class TViDoziController {
public:
    // Last global middleware: after the answer, starts the "-vidozi" job when the day's run is
    // due. Never changes the answer.
    static void checkEnvio(THorseRequest& Req, THorseResponse& Res, const TNext& Next);
    // Whether the run is due by the file's state on the given day ("dd/mm/yyyy").
    static bool IsDue(const std::string& AToday);
    static void Registry();
};

// Dates of "ViDozi.ini" are "dd/mm/yyyy". AOffsetDays moves from today.
std::string ViDoziDate(int AOffsetDays = 0);
