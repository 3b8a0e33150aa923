/*
 * Gives the lot jobs a model with no mapped members and two save calls that raise a message for
 * the user. Both raise before using the model, connection or request, so a call changes no data.
 */
#include "domain/lots/LotsRegistrations.hpp"

#include <stdexcept>

void TIpcLoteController::Registry() {}

const TModelTable& TIpcLoteDetalheClass::ModelTable() {
    // Built on the first call and shared afterwards; the empty list means binding fills no member.
    static const TModelTable table =
        MakeModelTable<TIpcLoteDetalheClass>("TIpcLoteDetalheClass", std::nullopt, std::nullopt, {});
    return table;
}

TReturnError TIpcLoteController::doSaveIpcLote(TIpcLoteDetalheClass& AModel,
                                               IConnection& objConnection,
                                               const TRequestContent& Req,
                                               const std::string& AidProtocol) {
    throw std::runtime_error("A importação de lotes ainda não está disponível nesta versão.");
}

TReturnError TIpcLoteController::doSaveEstornarLote(TIpcLoteDetalheClass& AModel,
                                                    IConnection& objConnection,
                                                    const TRequestContent& Req) {
    throw std::runtime_error("O estorno de lotes ainda não está disponível nesta versão.");
}
