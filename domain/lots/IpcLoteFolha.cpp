#include "domain/lots/IpcLoteFolha.hpp"

#include <stdexcept>

void TIpcLoteFolha::gerarEmpenhosFolha(TIpcLoteDetalhe&, IConnection&, TRequestContent&,
                                       const std::string&, TConNclistaGeracaoDAO&) {
    throw std::runtime_error(
        "A contabilização de lotes da folha ainda não está disponível nesta versão.");
}

void TIpcLoteFolha::gravarDotacoesLote(TIpcLoteDetalhe&, IConnection&, int) {
    throw std::runtime_error(
        "A contabilização de lotes da folha ainda não está disponível nesta versão.");
}

void TIpcLoteFolha::gerarPagamentosRetencoes(TIpcLoteDetalhe&, IConnection&, int,
                                             TConNclistaGeracaoDAO&, const std::string&, int,
                                             TRequestContent&) {
    throw std::runtime_error(
        "A contabilização de lotes da folha ainda não está disponível nesta versão.");
}
