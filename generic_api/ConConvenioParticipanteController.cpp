#include "generic_api/ConConvenioParticipanteController.hpp"

void TConConvenioParticipanteControllerClass::Registry() {}
