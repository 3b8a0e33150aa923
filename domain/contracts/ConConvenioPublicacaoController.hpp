#pragma once

// "api/v1/torvane/contabil/convenio/publicacao": the publications of agreements: list, insert
// or update, delete.
class TConConvenioPublicacaoController {
public:
    static void Registry();
};
