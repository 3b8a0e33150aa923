#pragma once

// "api/v1/torvane/contabil/convenio/prestcontas": the accountability instalments of agreements:
// list, insert or update, delete.
class TConConvenioPrestContasController {
public:
    static void Registry();
};
