#include "domain/lots/IpcLoteReceitas.hpp"

#include <stdexcept>

void TIpcLoteReceitas::gerarReceitasTributos(TIpcLoteDetalhe&, IConnection&, TRequestContent&) {
    throw std::runtime_error(
        "A contabilização de lotes do tributos ainda não está disponível nesta versão.");
}

void TIpcLoteReceitas::validaLoteReceita(TIpcLoteDetalhe&, TClientDataSet&, TReturnError& AResult,
                                         TRequestContent&, IConnection&) {
    AResult = TReturnError{};
}
