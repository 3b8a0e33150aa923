#pragma once

// "api/v1/torvane/contabil/convenio/aditivo": the amendments of agreements: list, the amendment
// in force ("/vigente/"), the next amendment number of an agreement
// ("/numeroAditivo/:idConvenio"), insert or update, delete after its checks.
class TConConvenioAditivoController {
public:
    static void Registry();
};
