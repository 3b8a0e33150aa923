#include "domain/lots/IpcLoteReceitas.hpp"

#include <stdexcept>

namespace {
const char* const kIndisponivel =
    "A contabilização de lotes do tributos ainda não está disponível nesta versão.";
}

void TIpcLoteReceitas::buscarDadosTributos(const std::string&, const std::string&, IConnection&,
                                           TRequestContent&, TIpcTributosDados&) {
    throw std::runtime_error(kIndisponivel);
}

void TIpcLoteReceitas::gravarItensTributos(TIpcLoteDetalhe&, TIpcTributosDados&, IConnection&,
                                           TRequestContent&) {
    throw std::runtime_error(kIndisponivel);
}

void TIpcLoteReceitas::gerarReceitasTributos(TIpcLoteDetalhe&, IConnection&, TRequestContent&) {
    throw std::runtime_error(kIndisponivel);
}

void TIpcLoteReceitas::validaLoteReceita(TIpcLoteDetalhe&, TClientDataSet&, TReturnError& AResult,
                                         TRequestContent&, IConnection&) {
    AResult = TReturnError{};
}
