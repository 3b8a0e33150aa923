#pragma once

class THorseRequest;
class THorseResponse;

// The tax-lot items of a revenue entry of the request's exercise and entity: GET
// "itemlotereceita/:recNlanc" under "api/v1/torvane/contabil/". It only reads.
class TItemLoteReceitaController {
public:
    static void Registry();
    static void doList(THorseRequest& Req, THorseResponse& Res);
};
