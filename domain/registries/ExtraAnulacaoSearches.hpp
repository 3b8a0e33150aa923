#pragma once

#include "domain/registries/SearchRoute.hpp"

// The two search routes of the extra-budget annulment screens ("/contaextraanulacao/" and
// "/contapagamentoanulacao/"): the report tag names the screen in their texts, and the
// data-access classes read it again to choose their selection. Nothing found is a 400 that
// names the screen.
namespace TExtraAnulacaoSearches {

void doListContaExtraOrcamentariaAnulacao(const TSearchRoute& ARoute, THorseRequest& Req,
                                          THorseResponse& Res);
void doListContasPagamentoAnulacao(const TSearchRoute& ARoute, THorseRequest& Req,
                                   THorseResponse& Res);

}  // namespace TExtraAnulacaoSearches
