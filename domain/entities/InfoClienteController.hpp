#pragma once

class TInfoClienteController {
public:
    // Loads row 1 of INFO_CLIENTE into the TInfoCliente singleton over the server's own
    // connection; always true. Database failures reach the caller.
    static bool Load();
};
