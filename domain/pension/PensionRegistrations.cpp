#include "domain/pension/PensionRegistrations.hpp"

#include <stdexcept>

void TConRppsParcelamentoController::Registry() {}
void TConRppsInvestMovimentacaoController::Registry() {}
void TConRppsInvestimentoController::Registry() {}
void TConRppsInvestimentoDocController::Registry() {}
void TConRppsRemservValorController::Registry() {}
void TConRppsDespesasAdmController::Registry() {}
void TConRppsValorDevidoControllerClass::Registry() {}

std::shared_ptr<const IJsonMarshal> TConRppsInvestAjustesDAO::getConRppsInvestAjustes(THorseRequest&) {
    throw std::runtime_error(
        "A consulta dos ajustes dos investimentos do RPPS ainda não está disponível nesta versão.");
}
