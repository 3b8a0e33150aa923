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

// The marker is split in the source so that only the block itself holds it whole, followed by
// the version and a zero byte.
[[gnu::used]] static const char VersionBlock[] = "TORVANE_FILE_" "VERSION=" TORVANE_VERSION;

std::string TSettings::DailyPasswordLibrary() const {
    std::lock_guard lock(FTextLock);
    return FDailyPasswordLibrary;
}

std::string TSettings::AgentHashText() const {
    std::lock_guard lock(FTextLock);
    return FAgentHashText;
}

std::string TSettings::AgentHashPositions() const {
    std::lock_guard lock(FTextLock);
    return FAgentHashPositions;
}

void TSettings::SetMakerSettings(const std::string& ADailyPasswordLibrary,
                                 const std::string& AAgentHashText,
                                 const std::string& AAgentHashPositions) {
    std::lock_guard lock(FTextLock);
    FDailyPasswordLibrary = ADailyPasswordLibrary;
    FAgentHashText = AAgentHashText;
    FAgentHashPositions = AAgentHashPositions;
}

const char* VersionBlockMarker() { return "TORVANE_FILE_VERSION="; }

const std::string& ServerVersion() {
    static const std::string version = VersionBlock + std::string(VersionBlockMarker()).size();
    return version;
}

const TFormatSettings& FormatSettings() {
    static const TFormatSettings settings;
    return settings;
}

std::string SystemWordOf(int ASystemCode) {
    switch (ASystemCode) {
        case 1:
        case 2:
            return "CONTABIL";
        case 3:
            return "FOLHA";
        case 4:
            return "TRIBUTOS";
        case 8:
            return "INTEGRACAO";
        case 19:
            return "COMPRAS";
        case 53:
            return "PATRIMONIO";
        default:
            return "";
    }
}
