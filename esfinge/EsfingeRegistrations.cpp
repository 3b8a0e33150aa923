/*
 * Defines route registrations that add nothing, so they can be called without effect, and one job
 * step that always raises an error.
 */
#include "esfinge/EsfingeRegistrations.hpp"

#include <stdexcept>

void TEsfingePPAController::Registry() {}
void TEsfingePPAAlteracaoController::Registry() {}
void TEsfingeLDOController::Registry() {}
void TEsfingeLOAAlteracaoController::Registry() {}

void TplanoPluriAnualController::Registry() {}
void TPlanoPluriAnualAlteracaoController::Registry() {}

// Throws before reading its arguments, so callers get an exception and never a TReturnError.
TReturnError TEsfingeLOAAlteracaoController::doSendProtocolo(IConnection&, TRequestContent&,
                                                             const std::string&) {
    throw std::runtime_error(
        "O envio ao e-Sfinge das alterações orçamentárias ainda não está disponível nesta versão.");
}
