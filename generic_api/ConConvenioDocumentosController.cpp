#include "generic_api/ConConvenioDocumentosController.hpp"

void TConConvenioDocumentosControllerClass::Registry() {}
