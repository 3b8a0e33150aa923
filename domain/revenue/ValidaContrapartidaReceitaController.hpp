#pragma once

class THorseRequest;
class THorseResponse;

// The accounting counterpart of a revenue posting, shown with its financial data: GET
// "validareceita/:lvrRazaoFinanceiro/:exeAno/:entCodigo/:anulacao" under
// "api/v1/torvane/contabil/". It only reads. The entity of the path must be one the user may act
// on, as the request's own.
class TValidaContrapartidaReceitaController {
public:
    static void Registry();
    static void doList(THorseRequest& Req, THorseResponse& Res);
};
