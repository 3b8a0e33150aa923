#pragma once
#include <string>

#include "framework/Ascii.hpp"
#include "framework/ModelBase.hpp"

namespace TReinfPeriodFilter {

// The period of an event ("evePerapur", the column EVE_PERAPUR) is the text "YYYY-MM". The
// filter grammar reads a "-" inside a plain value as a range ("2026-03": from 2026 to 3), which
// the period's text cannot be compared with; a period key (also "evePerapur-2", any letter
// case) whose value is one period in that form selects that period. Other values keep the
// grammar.
inline TQueryDict WithPeriods(const TQueryDict& AQuery) {
    TQueryDict query = AQuery;
    for (auto& [key, value] : query) {
        if (TAscii::Lower(key.substr(0, key.find('-'))) != "eveperapur")
            continue;
        const std::string period = TAscii::Trim(value);
        const bool isPeriod = period.size() == 7 && period[4] == '-' &&
                              period.find_first_not_of("0123456789", 0) == 4 &&
                              period.find_first_not_of("0123456789", 5) == std::string::npos;
        if (isPeriod)
            value = "EQUALS('" + period + "')";
    }
    return query;
}

}  // namespace TReinfPeriodFilter
