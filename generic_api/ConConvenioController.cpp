#include "generic_api/ConConvenioController.hpp"

void TConConvenioControllerClass::Registry() {}
