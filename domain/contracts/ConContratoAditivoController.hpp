#pragma once

// The amendment routes of a contract under "api/v1/torvane/contabil/contrato/": POST
// "aditivo/" saves the amendments ("contAditivo") and appropriations ("contDotacao") of the
// body's contract ("id"), and GET "aditivo/seq/" proposes the next amendment number of the
// query's contract "id". The contract's other routes are the contract controller's.
class TConContratoAditivoController {
public:
    static void Registry();
};
