#pragma once
#include "domain/revenue/ConLancMovExtraReceita.hpp"
#include "framework/Connection.hpp"
#include "framework/ModelBase.hpp"

class THorseRequest;
class THorseResponse;
class TRequestContent;

// The annulments of extra-budget receipts "lancmovextrareceita/anulacao/" (with
// "/interferencia" for those of an interfering entity): an annulment is written into the stored
// receipt's own row (never a new one) with its per-source rows, and posted for book generation
// (code 29, 35 with an interfering entity) in the same transaction; its delete clears the row
// again and removes the source rows. The lists are the receipts' own, which on these paths keep
// only annulled receipts.
class TConLancMovExtraReceitaAnulController {
public:
    // Registered by TConLancMovExtraReceitaController::Registry, after the receipts' routes.
    static void Registry();

    static void doInsertUpdateAnul(THorseRequest& Req, THorseResponse& Res);
    static void doDeleteRecordAnul(THorseRequest& Req, THorseResponse& Res);
    static void doListDetalheAnul(THorseRequest& Req, THorseResponse& Res);

    // The checks of the annulment AModel (the stored receipt with the body's annulment members)
    // against AStored, the receipt as stored; every failing one an entry (path the member's JSON
    // name). A failure inside adds "undefined".
    static TReturnError validaAnulacaoReceitaExtra(const TConLancMovExtraReceitasDetalhe& AModel,
                                                   const TConLancMovExtraReceita& AStored,
                                                   TRequestContent& Req);
};
