#include "esfinge/EsfingeRegistrations.hpp"

#include <stdexcept>

void TEsfingePPAController::Registry() {}
void TEsfingePPAAlteracaoController::Registry() {}
void TEsfingeLOAController::Registry() {}
void TEsfingeLDOController::Registry() {}
void TEsfingeExecucaoEmpenhoDTOController::Registry() {}
void TEsfingeExecucaoEstornoEmpenhoDTOController::Registry() {}
void TEsfingeLOAAlteracaoController::Registry() {}
void TEsfingeRemessaLogControllerClass::Registry() {}
void TEsfingeRegistrosContabeisMunicipaisController::Registry() {}
void TEsfingeListEventosControllerClass::Registry() {}
void TEsfingeGestaoFiscalDTOController::Registry() {}
void TEsfingeMetasFisicasRealizadasController::Registry() {}
void TEsfingeRemessaCancelamentoControllerClass::Registry() {}
void TEsfingeRemessaCancelItensControllerClass::Registry() {}
void TEsfingeCancelarPorCodigoRegistroInformacaoControllerClass::Registry() {}
void TEsfingeEmpenhoCorrecaoControllerClass::Registry() {}
void TEsfingeCorrecaoEmpenhoDTOController::Registry() {}

TReturnError TEsfingeListEventosControllerClass::doSendProtocolo(IConnection& AConnection,
                                                                 TRequestContent& AContext,
                                                                 const std::string& AidProtocol,
                                                                 const std::string& ATipoEvento) {
    throw std::runtime_error("O envio ao e-Sfinge ainda não está disponível nesta versão.");
}

std::shared_ptr<TTblProtocoloRequisicoes> TEsfingeGestaoFiscalDTOController::doSendCallBack(
    THorseRequest& Req) {
    throw std::runtime_error(
        "O envio da Gestão Fiscal ao e-Sfinge ainda não está disponível nesta versão.");
}
