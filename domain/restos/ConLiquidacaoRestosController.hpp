#pragma once
#include <functional>

#include "domain/restos/ConLiquidacaoRestos.hpp"
#include "framework/Connection.hpp"
#include "framework/ModelBase.hpp"
#include "server/core/AccessTypes.hpp"

class THorseRequest;
class TRequestContent;
class TConLiquidacaoRestosDAO;

// The restos liquidations, "api/v1/torvane/contabil/liquidacaorestos": the list, the detail
// with every part, the save (validated; the liquidation and all its parts, on insert its
// withholdings and requisitions, and its queue rows, code 17, in one transaction) and the delete
// (after its checks, with its parts and withholdings, in one transaction). The procurement
// server is told of the requisitions last, just before the commit.
class TConLiquidacaoRestosController {
public:
    static void Registry();

    // Every rule the liquidation breaks, into AErrors (status false when there is one). Reads
    // the database, writes nothing; ADao is not used.
    static void validaLiquidacaoRestos(TConLiquidacaoRestosDetalhe& AModel,
                                       TConLiquidacaoRestosDAO& ADao, TReturnError& AErrors,
                                       THorseRequest& Req, TTipoAcaoGravar ATipoAcaoGravar,
                                       IConnection& AConnection);
    // Tells the procurement server (system 8) which liquidation used each requisition of the
    // saved liquidation AModel (the keys are copied into them first); nothing without one. A
    // refusal (status other than 200 and 201) raises its answer text.
    static void enviaRequisicoesLiquidacao(TConLiquidacaoRestosDetalhe& AModel,
                                           IConnection& AConnection, TRequestContent& ASnapshot);
    // The same for the requisitions stored with liquidation AId, with an empty date: they are
    // free again. Nothing when there is none.
    static void estornaRequisicoesLiquidacao(int AId, IConnection& AConnection, THorseRequest& Req);
    // What estornaRequisicoesLiquidacao sends, read now and sent when the result is called
    // (a delete removes the requisitions before it sends); empty when there is none.
    static std::function<void()> preparaEstornoRequisicoes(int AId, IConnection& AConnection,
                                                           THorseRequest& Req);
};
