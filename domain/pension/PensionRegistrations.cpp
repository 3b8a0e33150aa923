#include "domain/pension/PensionRegistrations.hpp"

#include <stdexcept>

void TConRppsParcelamentoController::Registry() {}
void TConRppsInvestMovimentacaoController::Registry() {}
void TConRppsInvestimentoController::Registry() {}
void TConRppsRemservValorController::Registry() {}
void TConRppsDespesasAdmController::Registry() {}
void TConRppsValorDevidoControllerClass::Registry() {}

