#include "esfinge/EsfingeRegistrations.hpp"

#include <stdexcept>

void TEsfingeLOAController::Registry() {}
void TEsfingeLDOController::Registry() {}
void TEsfingeLOAAlteracaoController::Registry() {}
void TEsfingeRegistrosContabeisMunicipaisController::Registry() {}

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
