#pragma once

class THorseRequest;
class THorseResponse;

// The accounting counterpart of a payment order, checked by the user before the payment (or
// its annulment) is taken as correct: GET "validadespesa/:lvrRazaoFinanceiro/:exeAno/
// :entCodigo/:opNumero/:anulacao/:panuNumero" under "api/v1/torvane/contabil/". It only
// reads. The entity of the path must be one the user may act on, as the request's own.
class TValidaContrapartidaDespesaController {
public:
    static void Registry();
    static void doList(THorseRequest& Req, THorseResponse& Res);
};
