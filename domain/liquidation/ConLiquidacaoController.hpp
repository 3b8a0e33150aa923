#pragma once
#include <string>

#include "domain/liquidation/ConLiquidacao.hpp"
#include "framework/Connection.hpp"
#include "server/core/AccessTypes.hpp"

class THorseRequest;
class THorseResponse;

// The liquidation routes under "api/v1/torvane/contabil/liquidacao": the save of a liquidation
// with every part it carries, in one transaction, posted under code 13 and handed to the
// e-Sfinge export after the commit. A liquidation is always filed under the request's entity
// and exercise. The lists, the detail, the Reinf receipt and the delete are not built yet:
// their routes answer so.
class TConLiquidacaoController {
public:
    static void Registry();

    static void doInsertUpdate(THorseRequest& Req, THorseResponse& Res);

    // The parts of the liquidation after its master row, in their fixed order; every element
    // takes the liquidation's keys and is inserted when its own id is below 1. Invoices and
    // bills replace the stored ones (an invoice carried again keeps its row); the other kinds
    // are added or changed, never removed. On insert (ATipoAcaoGravar tpPost) the invoices'
    // discount may be annulled automatically.
    static void gravaPartes(TConLiquidacaoDetalhe& AModel, TTipoAcaoGravar ATipoAcaoGravar,
                            IConnection& AConnection, THorseRequest& Req);
    // The requisitions of a new liquidation with their items, in place of the stored ones.
    static void gravaRequisicoes(TConLiquidacaoDetalhe& AModel, IConnection& AConnection);
    // Tells the procurement system which requisitions the new liquidation uses (nothing when
    // it has none); a refusal raises with the system's answer.
    static void enviaRequisicoes(TConLiquidacaoDetalhe& AModel, IConnection& AConnection,
                                 THorseRequest& Req);
    // Tells the procurement system that the stored requisitions of the liquidation with that
    // id are free again ("liqData" empty); nothing when it has none.
    static void enviaRequisicoesExclusao(int AId, IConnection& AConnection, THorseRequest& Req);
};
