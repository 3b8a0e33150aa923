#include "domain/lots/IpcLoteController.hpp"

#include <stdexcept>

void TIpcLoteController::Registry() {}

TReturnError TIpcLoteController::doSaveIpcLote(TIpcLoteDetalheClass&, IConnection&,
                                               const TRequestContent&, const std::string&) {
    throw std::runtime_error("A importação de lotes ainda não está disponível nesta versão.");
}

TReturnError TIpcLoteController::doSaveEstornarLote(TIpcLoteDetalheClass&, IConnection&,
                                                    const TRequestContent&) {
    throw std::runtime_error("O estorno de lotes ainda não está disponível nesta versão.");
}
