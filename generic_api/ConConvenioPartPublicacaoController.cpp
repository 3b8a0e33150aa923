#include "generic_api/ConConvenioPartPublicacaoController.hpp"

void TConConvenioPartPublicacaoControllerClass::Registry() {}
