#pragma once
#include <string>

#include "domain/pension/ConRppsInvestMovimentacao.hpp"
#include "framework/Connection.hpp"
#include "framework/ModelBase.hpp"
#include "framework/RequestRef.hpp"
#include "server/core/AccessTypes.hpp"

class THorseRequest;
class THorseResponse;
class TConRppsInvestMovimentacaoDAO;

// The movements of the pension fund's investments under "api/v1/torvane/contabil/":
// GET "movimentacaoinvestimento/" (the list), GET "movimentacaoinvestimento/detalhe/" (one
// movement with its sources and revenue entries), GET
// "movimentacaoinvestimento/saldoresgate/:idInvestimento" (what can be redeemed at the query's
// "data"), POST and PUT "movimentacaoinvestimento" (the checked save with its sources, bank rows
// and revenue entry, queued for book generation with posting code 39, and 8 for a redemption,
// committed before the answer carries "processoContabilizacao") and DELETE
// "movimentacaoinvestimento/:id" (after its checks, with its sources, bank rows and revenue
// entry). Every movement is read and written within the request's entity and exercise.
class TConRppsInvestMovimentacaoController {
public:
    static void Registry();

    static void doList(THorseRequest& Req, THorseResponse& Res);
    static void doListDetalhe(THorseRequest& Req, THorseResponse& Res);
    static void doListSaldoResgate(THorseRequest& Req, THorseResponse& Res);
    static void doInsertUpdate(THorseRequest& Req, THorseResponse& Res);
    static void doDeleteRecord(THorseRequest& Req, THorseResponse& Res);

    // The investment as the histories name it: number "/" year "-" type ("12/2021-3").
    static std::string ReferenciaInvestimento(const TConRppsInvestMovimentacao& AMovimento);

    // The bank rows of a stored movement (its id and links as the upsert returned them), inside
    // the caller's transaction: first the rows the movement wrote before are removed (those of
    // its entity and exercise with its ID_LVRDIARIO and LVR_LANC_RAZAO, and no others), then one
    // row is inserted per source row of "movimentacaoFonte": the row's exercise, entity,
    // account, source (its code read as an integer; one that is no integer fails) and value,
    // operation AOperacao ("DB" money out, "CD" money in), history AHistorico, document 3, not
    // manual, cleared on the movement's date (month and day taken from it), document number
    // "0", tied to the movement's ledger and journal links. Used by the movement save
    // (applications and redemptions of the principal) and by the investment save for its
    // initial movements. Raises on any failure.
    static void GravaLancamentosConta(const TConRppsInvestMovimentacaoDetalhe& AMovimento,
                                      const std::string& AOperacao, const std::string& AHistorico,
                                      IConnection& AConnection, TRequestRef Req);

    // The save's steps, in its order, inside the caller's transaction;
    // each raises on failure.
    // The source rows: each takes the movement's id, number, exercise and entity and is
    // written (a new row when its id is below 1). When the body carries rows, the stored rows
    // of the movement it no longer carries are removed.
    static bool gravarFontes(TConRppsInvestMovimentacaoDetalhe& AMovimento,
                             IConnection& AConnection);
    // The bank rows anew: the earlier ones go on every save; an application (type 2) writes
    // "DB" rows and a redemption (type 3) "CD" rows when it moves the principal (principal 1).
    static bool gravarLancamentosBancarios(TConRppsInvestMovimentacaoDetalhe& AMovimento,
                                           IConnection& AConnection, TRequestRef Req);
    // A redemption of income: each entry of "receita_orcamentaria" is written as the budget
    // revenue of the investment (its revenue item and origin), numbered by the revenue's data
    // access, tied to the movement number.
    static bool gravarReceitaOrcamentaria(TConRppsInvestMovimentacaoDetalhe& AMovimento,
                                          IConnection& AConnection, TRequestRef Req);
    // The bank rows of each revenue entry, split over the sources of the revenue code of the
    // investment's adjustment of the exercise for its account (cut to cents, the last source
    // taking the rest): "Fonte não encontrada" when there is no source.
    static bool gravarLancamentosReceita(TConRppsInvestMovimentacaoDetalhe& AMovimento,
                                         IConnection& AConnection, TRequestRef Req);

    // The save's checks, every failing one collected under the JSON name of its member
    // ("undefined" where none applies), read before the transaction starts.
    static TReturnError validaMovimentacao(TConRppsInvestMovimentacaoDetalhe& AMovimento,
                                           TConRppsInvestMovimentacaoDAO& ADAO, TRequestRef Req,
                                           TTipoAcaoGravar AAction, IConnection& AConnection);
};
