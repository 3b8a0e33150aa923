#pragma once
#include "domain/revenue/ConLancMovExtraReceita.hpp"
#include "framework/Connection.hpp"
#include "framework/Json.hpp"
#include "framework/ModelBase.hpp"
#include "framework/RequestRef.hpp"

class THorseRequest;
class THorseResponse;
class TRequestContent;

// The extra-budget receipts "lancmovextrareceita/" (ordinary ones, and under "/interferencia"
// those of an interfering entity): the lists, the detail with the payments that use a receipt,
// the save of a typed receipt with its bank rows posted for book generation (code 22, 30 with an
// interfering entity) in one transaction, and the delete with its bank rows. The annulment
// routes are TConLancMovExtraReceitaAnulController's, registered right after these.
class TConLancMovExtraReceitaController {
public:
    static void Registry();

    static void doList(THorseRequest& Req, THorseResponse& Res);
    static void doListDetalhe(THorseRequest& Req, THorseResponse& Res);
    static void doInsertUpdate(THorseRequest& Req, THorseResponse& Res);
    static void doDeleteRecord(THorseRequest& Req, THorseResponse& Res);

    // The checks of a receipt before it is written, every failing one an entry (path the
    // member's JSON name). ARetencao leaves out the refusal of a receipt that belongs to a
    // payment order (a payment's own withholdings). A failure inside adds "undefined".
    static TReturnError validaReceitaExtra(TConLancMovExtraReceitasDetalhe& AModel,
                                           TRequestContent& Req, IConnection& AConnection,
                                           bool ARetencao);

    // The save of a payment's withholding: the receipt AModel (a JSON object of the receipt
    // with its bank rows "receitaFinanceiro") is checked like any other except for its payment
    // order, then written with its bank rows on AConnection inside the caller's transaction
    // (none is started here) and AModel comes back as stored. The entity and exercise are the
    // request's. Refusals come back with nothing written; a failed write raises.
    static TReturnError doSave(TRequestContent& Req, TJson& AModel, IConnection& AConnection);
};
