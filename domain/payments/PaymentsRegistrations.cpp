#include "domain/payments/PaymentsRegistrations.hpp"

#include <stdexcept>

void TConAdiantamentoController::Registry() {}
void TValidaContrapartidaDespesaController::Registry() {}
void TConPagamentoController::Registry() {}
void TConPagamentoAnulController::Registry() {}
void TConBeneficiosController::Registry() {}
void TConPrestContasPublicidadeController::Registry() {}
void TConDevolucaoAdiantamentoController::Registry() {}

const TModelTable& TConPagamentosDetalhesLote::ModelTable() {
    static const TModelTable table =
        MakeModelTable<TConPagamentosDetalhesLote>("TConPagamentosDetalhesLote", std::nullopt, std::nullopt, {});
    return table;
}

TReturnError TConPagamentoController::doSaveLote(const TRequestContent& Req, TConPagamentosDetalhesLote& AModel,
                                IConnection& Aconnection, int& opInicial, int& OpFinal) {
    opInicial = 0;
    OpFinal = 99999;
    throw std::runtime_error("O pagamento em lote ainda não está disponível nesta versão.");
}
