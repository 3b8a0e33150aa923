#pragma once

// The cheque forecast of a bank account: GET
// "api/v1/torvane/contabil/previsaoCheque/:cocCodigo?data=dd/mm/yyyy".
class TConPreChequeController {
public:
    static void Registry();
};
