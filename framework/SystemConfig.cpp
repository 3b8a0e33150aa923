#include "SystemConfig.hpp"

#ifndef TORVANE_VERSION
#define TORVANE_VERSION "0.0.0.0"
#endif

TSettings& Settings() {
    static TSettings settings;
    return settings;
}

std::string TSettings::Dec10540() const {
    std::lock_guard lock(FTextLock);
    return FDec10540;
}

void TSettings::SetDec10540(const std::string& value) {
    std::lock_guard lock(FTextLock);
    FDec10540 = value;
}

const std::string& ServerVersion() {
    static const std::string version = TORVANE_VERSION;
    return version;
}

const TFormatSettings& FormatSettings() {
    static const TFormatSettings settings;
    return settings;
}
