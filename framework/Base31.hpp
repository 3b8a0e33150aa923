#pragma once
#include <string>
#include <string_view>

// The keyless scrambler of short texts that travel between the web client, the servers of the
// installation and the job processes (TLibSystemSecurity describes it and is its entry point).
namespace TBase31 {

std::string_view Alphabet();
std::string Encode(const std::string& AValue);
std::string Decode(const std::string& AValue);

}  // namespace TBase31
