#pragma once

// "api/v1/torvane/contabil/convenio/rescisao": the rescissions of agreements: list, insert or
// update, delete.
class TConRescisaoConvenioController {
public:
    static void Registry();
};
