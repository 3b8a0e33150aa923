#include "generic_api/ConConvenioPublicacoesController.hpp"

void TConConvenioPublicacoesControllerClass::Registry() {}
