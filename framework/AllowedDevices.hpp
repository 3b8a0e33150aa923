#pragma once
#include <string>

// The devices a setting of a user may name for the server to write to (the cheque printer's
// "porta"): the server runs with rights enough to open any device, so only those of the
// installation's list are opened. The list is "DispositivosImpressoraCheque" of Vuvivova.ini:
// patterns separated by commas or semicolons, "*", "?" and "[...]" within one path segment
// ("/dev/usb/lp*"); empty by default, so that no device is allowed.
namespace TAllowedDevices {

// The setting's name, for the messages that point at it.
inline constexpr const char* kSetting = "DispositivosImpressoraCheque";

// Whether APath, and the file it resolves to (links followed), both match a pattern of
// APatterns. A relative path or an empty list never matches.
bool Allowed(const std::string& APath, const std::string& APatterns);

// The refusal of a device that is not on the list, naming the setting.
std::string Refusal(const std::string& APath);

}  // namespace TAllowedDevices
