#include "planning_tables/PlanningTablesRegistrations.hpp"

void TTboProgramaControllerClass::Registry() {}
void TPpaAberturaControllerClass::Registry() {}
void TPpaAudienciasControllerClass::Registry() {}
void TLeiControllerClass::Registry() {}
void TLeiPublicacaoControllerClass::Registry() {}
void TPpaAcoesControllerClass::Registry() {}
void TConLeisAutorizativasPublicaControllerClass::Registry() {}
void TConLeisAutorizativasControllerClass::Registry() {}
void TLdoAmfMemCalculoControllerClass::Registry() {}
void TConGestaoFiscalControllerClass::Registry() {}
void TTiComponentesLrfControllerClass::Registry() {}
void TConEventosCalendarioControllerClass::Registry() {}
void TPpaAcoesMetasRealizadasControllerClass::Registry() {}
