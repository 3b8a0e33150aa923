#include "generic_api/GenericApiRegistrations.hpp"

void TConSysUsersControllerClass::Registry() {}
void TConConvenioControllerClass::Registry() {}
void TConConvenioDocumentosControllerClass::Registry() {}
void TConConvenioParticipanteControllerClass::Registry() {}
void TConConvenioPublicacoesControllerClass::Registry() {}
void TConConvenioUnidadeGestoraControllerClass::Registry() {}
void TConConvenioPartPublicacaoControllerClass::Registry() {}
