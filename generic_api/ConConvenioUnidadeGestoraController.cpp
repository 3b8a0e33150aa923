#include "generic_api/ConConvenioUnidadeGestoraController.hpp"

void TConConvenioUnidadeGestoraControllerClass::Registry() {}
