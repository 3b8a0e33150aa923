#pragma once
#include <string>

#include "framework/DateTime.hpp"

namespace TLibFunctions {

// The time-based password with which the server proves itself to the maker's local agent; both
// sides compute it for the same moment. The agent's fixed text (19 characters) and the six
// insertion positions are settings of the installation ("AgentHashText" and
// "AgentHashPositions" in "Vuvivova.ini", positions counted from 1 and separated by commas);
// without them there is no password and the call fails with a message that says so.
std::string HashSenha(const std::string& User, TDateTime Data);

}  // namespace TLibFunctions
