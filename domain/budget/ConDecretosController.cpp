#include "domain/budget/ConDecretosController.hpp"

#include <stdexcept>

void TConDecretosController::Registry() {}

TReturnError TConDecretosController::doSaveLote(const TRequestContent& Req,
                                                TCondecretossDetalhesLote& AModel,
                                                IConnection& Aconnection) {
    throw std::runtime_error(
        "A alteração de decretos em lote ainda não está disponível nesta versão.");
}
