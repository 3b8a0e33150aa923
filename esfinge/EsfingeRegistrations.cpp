#include "esfinge/EsfingeRegistrations.hpp"

#include <stdexcept>

void TEsfingePPAController::Registry() {}
void TEsfingePPAAlteracaoController::Registry() {}
void TEsfingeLOAController::Registry() {}
void TEsfingeLDOController::Registry() {}
void TEsfingeLOAAlteracaoController::Registry() {}
void TEsfingeRegistrosContabeisMunicipaisController::Registry() {}
void TEsfingeGestaoFiscalDTOController::Registry() {}

void TplanoPluriAnualController::Registry() {}
void TPlanoPluriAnualAlteracaoController::Registry() {}
void TLeiOrcamentariaAnualController::Registry() {}

TReturnError TEsfingeLOAAlteracaoController::doSendProtocolo(IConnection&, TRequestContent&,
                                                             const std::string&) {
    throw std::runtime_error(
        "O envio ao e-Sfinge das alterações orçamentárias ainda não está disponível nesta versão.");
}

TReturnError TEsfingeGestaoFiscalDTOController::doSendProtocolo(IConnection&, TRequestContent&,
                                                                const std::string&) {
    throw std::runtime_error(
        "O envio ao e-Sfinge da Gestão Fiscal ainda não está disponível nesta versão.");
}

TReturnError TEsfingeRegistrosContabeisMunicipaisController::doSendProtocolo(
    IConnection&, TRequestContent&, const std::string&) {
    throw std::runtime_error(
        "O envio ao e-Sfinge dos registros contábeis ainda não está disponível nesta versão.");
}

std::shared_ptr<TTblProtocoloRequisicoes> TEsfingeGestaoFiscalDTOController::doSendCallBack(
    THorseRequest& Req) {
    throw std::runtime_error(
        "O envio da Gestão Fiscal ao e-Sfinge ainda não está disponível nesta versão.");
}
