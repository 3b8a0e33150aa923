#include "generic_api/GenericApiRegistrations.hpp"

void TConSysUsersControllerClass::Registry() {}
void TTboSubfuncaoControllerClass::Registry() {}
void TTiTipoComunicacaoControllerClass::Registry() {}
void TTiTipoSegmentoControllerClass::Registry() {}
void TTiDocumentoComprobatorioControllerClass::Registry() {}
void TTiModalidadeLicitacaoControllerClass::Registry() {}
void TConRequisicaoControllerClass::Registry() {}
void TConConvenioControllerClass::Registry() {}
void TConConvenioDocumentosControllerClass::Registry() {}
void TConConvenioParticipanteControllerClass::Registry() {}
void TConConvenioPublicacoesControllerClass::Registry() {}
void TConConvenioUnidadeGestoraControllerClass::Registry() {}
void TConConvenioPartPublicacaoControllerClass::Registry() {}
void TTiTipoInstituicaoControllerClass::Registry() {}
