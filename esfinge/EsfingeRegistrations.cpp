#include "esfinge/EsfingeRegistrations.hpp"

#include <stdexcept>

void TEsfingePPAController::Registry() {}
void TEsfingePPAAlteracaoController::Registry() {}
void TEsfingeLOAController::Registry() {}
void TEsfingeLOAAlteracaoController::Registry() {}
void TEsfingeRegistrosContabeisMunicipaisController::Registry() {}

void TplanoPluriAnualController::Registry() {}
void TPlanoPluriAnualAlteracaoController::Registry() {}
void TLeiOrcamentariaAnualController::Registry() {}

TReturnError TEsfingeLOAAlteracaoController::doSendProtocolo(IConnection&, TRequestContent&,
                                                             const std::string&) {
    throw std::runtime_error(
        "O envio ao e-Sfinge das alterações orçamentárias ainda não está disponível nesta versão.");
}

TReturnError TEsfingeRegistrosContabeisMunicipaisController::doSendProtocolo(
    IConnection&, TRequestContent&, const std::string&) {
    throw std::runtime_error(
        "O envio ao e-Sfinge dos registros contábeis ainda não está disponível nesta versão.");
}
