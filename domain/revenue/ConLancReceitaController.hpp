#pragma once
#include "domain/revenue/ConLancReceita.hpp"
#include "framework/Connection.hpp"
#include "framework/Json.hpp"
#include "framework/ModelBase.hpp"
#include "framework/RequestRef.hpp"

class THorseRequest;
class THorseResponse;
class TRequestContent;

// The budget revenue entries (lançamento de receita) under "api/v1/torvane/contabil/":
// GET "lancreceita/" (the list), GET "lancreceita/detalhe/" (one entry with its counterpart
// rows, tax-lot items and origin descriptions), POST and PUT "lancreceita/" (validated save
// with the bank rows of a new entry, queued for book generation with posting code 8 in the
// same transaction), DELETE "lancreceita/:id" (after its checks, with its bank rows). Every
// entry is read and written within the request's entity and exercise.
class TConlancReceitaController {
public:
    static void Registry();

    static void doList(THorseRequest& Req, THorseResponse& Res);
    static void doListDetalhe(THorseRequest& Req, THorseResponse& Res);
    static void doInsertUpdate(THorseRequest& Req, THorseResponse& Res);
    static void doDeleteRecord(THorseRequest& Req, THorseResponse& Res);

    // The saver of the payments' withholdings: AModel is a plain entry (a JSON object; bank rows
    // "receitaFinanceiro" optional) already tied to its payment order. The same rules but the
    // refusal of entries tied to a withholding (and the bank-row sum when it brings none); the
    // write runs on AConnection inside the caller's transaction, nothing is queued, and AModel
    // comes back as stored. A failed write raises.
    static TReturnError doSave(TRequestContent& Req, TJson& AModel, IConnection& AConnection);
};
