#include "domain/registers/RegistersRegistrations.hpp"

void TConConvenioController::Registry() {}
void TConHistoricoPadraoController::Registry() {}
void TConTipoContaExtraController::Registry() {}
void TConTipoDespesaController::Registry() {}
void TDecretosController::Registry() {}
void TLeiController::Registry() {}
void TTboRecursosFederaisDestController::Registry() {}
