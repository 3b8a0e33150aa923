#include "domain/budget/BudgetRegistrations.hpp"

#include <stdexcept>

void TConDecretosController::Registry() {}

const TModelTable& TCondecretossDetalhesLote::ModelTable() {
    static const TModelTable table =
        MakeModelTable<TCondecretossDetalhesLote>("TCondecretossDetalhesLote", std::nullopt,
                                                  std::nullopt, {});
    return table;
}

TReturnError TConDecretosController::doSaveLote(const TRequestContent& Req,
                                                TCondecretossDetalhesLote& AModel,
                                                IConnection& Aconnection) {
    throw std::runtime_error(
        "A alteração de decretos em lote ainda não está disponível nesta versão.");
}
