#include "domain/accounting/AccountingRegistrations.hpp"

#include <stdexcept>

void TExercicioController::Registry() {}
void TNcspDemonstraLivrosController::Registry() {}
void TPlanoContasPcaspController::Registry() {}
void TConNcLivrosDiarioController::Registry() {}
void TPlanoContasAssociativaController::Registry() {}
void TConNotasLancamentosPcaspController::Registry() {}
void TtransportaRestosSelController::Registry() {}
void TTransportaSaldoInicialController::Registry() {}

const TModelTable& TTransportaRestosselsDetalhesConciliacao::ModelTable() {
    static const TModelTable table = MakeModelTable<TTransportaRestosselsDetalhesConciliacao>(
        "TTransportaRestosselsDetalhesConciliacao", std::nullopt, std::nullopt, {});
    return table;
}

const TModelTable& TTransportaSaldoinicial::ModelTable() {
    static const TModelTable table = MakeModelTable<TTransportaSaldoinicial>(
        "TTransportaSaldoinicial", std::nullopt, std::nullopt, {});
    return table;
}

TReturnError TtransportaRestosSelController::doSaveImportacao(
    TRequestContent& Req, TTransportaRestosselsDetalhesConciliacao& AModel,
    IConnection& Aconnection) {
    throw std::runtime_error("A importação de restos ainda não está disponível nesta versão.");
}

TReturnError TTransportaSaldoInicialController::doSaveImportacao(TRequestContent& Req,
                                                                 TTransportaSaldoinicial& AModel,
                                                                 IConnection& Aconnection,
                                                                 const std::string& AidProtocol) {
    throw std::runtime_error(
        "A importação de saldos iniciais ainda não está disponível nesta versão.");
}
