#pragma once

class THorseRequest;
class THorseResponse;
struct TConCredorPeriodoInativo;
struct TReturnError;

// "api/v1/torvane/contabil/credor/periodo/": the periods of inactivity of the creditors: list,
// insert or update, delete by code.
class TConCredorPeridoInativoController {
public:
    static void Registry();
    static void doList(THorseRequest& Req, THorseResponse& Res);
    static void doInsertUpdate(THorseRequest& Req, THorseResponse& Res);
    static void doDeleteRecord(THorseRequest& Req, THorseResponse& Res);

    // Every rule of the save, in the order creditor, start, end, reason; status false with one
    // entry per failing field.
    static TReturnError validaPeriodo(const TConCredorPeriodoInativo& APeriodo);
};
