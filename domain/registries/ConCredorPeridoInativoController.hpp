#pragma once

// "api/v1/torvane/contabil/credor/periodo/": the periods of inactivity of the creditors: list,
// insert or update, delete by code.
class TConCredorPeridoInativoController {
public:
    static void Registry();
};
