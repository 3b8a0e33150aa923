#pragma once
#include "domain/pension/ConRppsInvestimento.hpp"
#include "framework/Connection.hpp"
#include "framework/ModelBase.hpp"

class THorseRequest;
class THorseResponse;
class TRequestContent;

// The pension fund's investments "investimento/": the list, the detail with the adjustments,
// the initial movements and the names of what the investment refers to, the initial-movement
// state and the two questions the form asks before it lets a link change, the save with the
// adjustments and initial movements, and the delete.
class TConRppsInvestimentoController {
public:
    static void Registry();

    static void doList(THorseRequest& Req, THorseResponse& Res);
    static void doListDetalhe(THorseRequest& Req, THorseResponse& Res);
    static void doListIPC14(THorseRequest& Req, THorseResponse& Res);
    static void doListAlteracaoRecedeita(THorseRequest& Req, THorseResponse& Res);
    static void doListValidaAplicacao(THorseRequest& Req, THorseResponse& Res);
    static void doInsertUpdate(THorseRequest& Req, THorseResponse& Res);
    static void doDeleteRecord(THorseRequest& Req, THorseResponse& Res);

    // The checks of an investment before it is written, every failing one an entry (path the
    // member's JSON name); a failure inside adds "undefined".
    static TReturnError ValidaSave(const TConRppsInvestimento& AModel, TRequestContent& Req);
};
