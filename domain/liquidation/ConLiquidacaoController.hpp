#pragma once
#include <string>

#include "domain/liquidation/ConLiquidacao.hpp"
#include "framework/Connection.hpp"
#include "framework/EntryPoint.hpp"
#include "server/core/AccessTypes.hpp"

class THorseRequest;
class THorseResponse;

// The liquidation routes under "api/v1/torvane/contabil/liquidacao": the paged list, the detail
// with every part the liquidation screen edits, the receipt of a creditor's EFD-Reinf event,
// the save of a liquidation with every part it carries, in one transaction, posted under code
// 13 and handed to the e-Sfinge export after the commit, and the delete with everything the
// save made. A liquidation is always filed under the request's entity and exercise.
class TConLiquidacaoController {
public:
    static void Registry();

    // The withholdings of the liquidation the request's query names ("empNEmpenho",
    // "liqNumero", "empAno") into the detail's receita_extra and receita_orcamentaria: the
    // revenue entries and extra-budget receipts belong to an area after this one, which binds
    // it. Until then the detail answers them empty.
    static inline TEntryPoint<void(TConLiquidacaoDetalhe& ADetalhe, THorseRequest& Req,
                                   IConnection& AConnection)>
        ListaRetencoes{"A consulta das retenções da liquidação"};

    // GET "liquidacao/": the page of liquidations of the request's entity and exercise.
    static void doList(THorseRequest& Req, THorseResponse& Res);
    // GET "liquidacao/detalhe/": the first liquidation the query selects, with its parts.
    static void doListDetalhe(THorseRequest& Req, THorseResponse& Res);
    // GET "liquidacao/VerificaEventoRetificacaoCredor": {"wsRecibo"} of the creditor's event.
    static void doListRecibo(THorseRequest& Req, THorseResponse& Res);
    static void doInsertUpdate(THorseRequest& Req, THorseResponse& Res);
    // DELETE "liquidacao/:id": refused with every reason, or the liquidation with its parts,
    // its documents and what its save created, in one transaction. The procurement system is
    // told its requisitions are free, and told again of them when the delete does not commit.
    static void doDeleteRecord(THorseRequest& Req, THorseResponse& Res);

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
