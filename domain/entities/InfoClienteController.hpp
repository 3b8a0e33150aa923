#pragma once

class TInfoClienteController {
public:
    // Loads the client information into the TInfoCliente singleton.
    static void Load();
};
