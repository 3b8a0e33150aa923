#pragma once
#include <string>

// The installation's client information (row 1 of INFO_CLIENTE), one per process.
class TInfoCliente {
public:
    int ibge_estado = 0;
    int script = 0;
    int versao_banco_release = 0;
    std::string dec_10540;
    int ent_codigo_sac = 0;

    // The loaded information, or nullptr before the first successful load.
    static const TInfoCliente* Instance();
    static void Destroy();
};
