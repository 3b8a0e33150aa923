#include "server/ServerRegistrations.hpp"

void TProtocolRequestController::Regitry() {}
