#pragma once
#include "domain/revenue/ConLancMovimentoExtra.hpp"
#include "framework/Connection.hpp"
#include "framework/ModelBase.hpp"
#include "server/core/AccessTypes.hpp"
#include "server/core/KvDadosCompetencia.hpp"

class THorseRequest;
class THorseResponse;

// The extra-budget movements ("movimentoextra/"): a payment out of an extra-budget account with
// its payment order, bank debits and links to the receipts it pays and, on insert, the receipts
// and revenue entries withheld from it, saved and queued for book generation (code 22, 30 with
// an interfering entity) in one transaction; the delete takes all of it along. The annulment
// group is TConLancMovimentoExtraAnulController's.
class TConLancMovimentoExtraController {
public:
    // Registers the movements' routes and the annulment group.
    static void Registry();

    static void doList(THorseRequest& Req, THorseResponse& Res);
    static void doListDetalhe(THorseRequest& Req, THorseResponse& Res);
    static void doListReferencia(THorseRequest& Req, THorseResponse& Res);
    static void doInsertUpdate(THorseRequest& Req, THorseResponse& Res);
    static void doDeleteRecord(THorseRequest& Req, THorseResponse& Res);

    // The checks of a movement before its save (AAction tpPut: the movement of its number is
    // stored); status false with one entry per failed check. The bank balances of an update
    // count back what the movement itself debited.
    static TReturnError validaMovimentoExtra(TConLancMovimentoExtraDetalhe& AModel,
                                             TTipoAcaoGravar AAction,
                                             const TKvDadosCompetencia& ADados,
                                             THorseRequest& Req, IConnection& AConnection);
    // The extra-budget receipts and revenue entries withheld from the movement of AModel (its
    // number as liquidation, commitment and order, its exercise as year) into its arrays; the
    // request's path selects the receipts' kind as the receipts' list does.
    static void ReadWithholdings(TConLancMovimentoExtraDetalhe& AModel, THorseRequest& Req,
                                 IConnection& AConnection);
};
