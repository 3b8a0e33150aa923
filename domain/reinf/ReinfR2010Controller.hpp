#pragma once

class THorseRequest;
class THorseResponse;

// The read-only R-2010 routes under "api/v1/torvane/contabil/reinfr2010/": the list of the
// R-2010 events, the receipt a rectification refers to ("recibo/:periodo/:cnpjcpf") and the
// Reinf state of an invoice ("statusnotainsert/:cnpjcpf/:serie/:notanumero"). Nothing is
// written and no transaction is opened.
class Treinf_r2010Controller {
public:
    static void Registry();

    static void doList(THorseRequest& Req, THorseResponse& Res);
    // {"recibo": [{"ws_recibo": <the R-2010 receipt, else the R-2055 one, else "">}]}.
    static void doListRecibo(THorseRequest& Req, THorseResponse& Res);
    // {"statusNota": [{"idreinf": <0 when none>, "status": <1101 when none>,
    // "eveNrrecibo": <"" when none>}]}.
    static void doListStatusNotaInsert(THorseRequest& Req, THorseResponse& Res);
};
