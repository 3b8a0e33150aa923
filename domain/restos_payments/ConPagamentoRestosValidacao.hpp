#pragma once

#include "domain/restos_payments/ConPagamentoRestos.hpp"
#include "framework/Connection.hpp"
#include "framework/ModelBase.hpp"
#include "server/core/AccessTypes.hpp"

class THorseRequest;
class TRequestContent;

// The rules of a restos payment, its annulment and its lot (ConPagamentoRestosValidacao.cpp);
// the saves (TConPagamentoRestosController and its lot) call them.
class TConPagamentoRestosValidacao {
public:
    // The checks of one payment, every entry at once.
    static TReturnError validaPagamentoRestos(TConPagamentoRestosDetalhe& AModel,
                                              IConnection& AConnection,
                                              TTipoAcaoGravar ATipoAcaoGravar,
                                              THorseRequest& Req);

    static TReturnError validaAnulacaoPagamentoRestos(TConPagamentoRestosDetalhe& AModel,
                                                      IConnection& AConnection,
                                                      TTipoAcaoGravar ATipoAcaoGravar,
                                                      THorseRequest& Req);

    // The quick checks of a lot when it is sent.
    static TReturnError validaEnvioPagamentoRestosLote(TConPagamentoRestosDetalhesLote& AModel,
                                                       IConnection& AConnection,
                                                       TRequestContent& Req);

    static TReturnError validaPagamentoRestosLote(TConPagamentoRestosDetalhesLote& AModel,
                                                  IConnection& AConnection, TRequestContent& Req);
};
