#include "domain/treasury/TreasuryRegistrations.hpp"

#include <stdexcept>

void TConCcLancamentosController::Registry() {}

const TModelTable& TConCcLancamentossDetalhesConciliacao::ModelTable() {
    static const TModelTable table = MakeModelTable<TConCcLancamentossDetalhesConciliacao>(
        "TConCcLancamentossDetalhesConciliacao", std::nullopt, std::nullopt, {});
    return table;
}

TReturnError TConCcLancamentosController::doSaveConciliacao(
    const TRequestContent& Req, TConCcLancamentossDetalhesConciliacao& AModel,
    IConnection& Aconnection) {
    throw std::runtime_error("A conciliação bancária em lote ainda não está disponível nesta versão.");
}
void TConDocumentoController::Registry() {}
void TConTransferenciaController::Registry() {}
void TconTicagemController::Registry() {}
void TselChequesCredorController::Registry() {}
void TspRelChequesOpController::Registry() {}
void TConChequeAvulsoController::Registry() {}
void TconPrevReceitaController::Registry() {}
void TConPreChequeController::Registry() {}
void TconCotasFinanceirasController::Registry() {}
void TconRemanCotaFinController::Registry() {}
void TConRemessaBancoController::Registry() {}

