#pragma once

class THorseRequest;
class THorseResponse;

// "api/v1/torvane/contabil/naturezalei": the natures of law: list, the list of the natures of
// law clauses ("/leiincisos"), insert or update, delete by code.
class TTiNaturezaLeiController {
public:
    static void Registry();
    static void doList(THorseRequest& Req, THorseResponse& Res);
    static void doListLeiIncisos(THorseRequest& Req, THorseResponse& Res);
    static void doInsertUpdate(THorseRequest& Req, THorseResponse& Res);
    static void doDeleteRecord(THorseRequest& Req, THorseResponse& Res);
};
