/*
 * Opens a connection for the length of one load and has TInfoClienteDAO refill the process-wide
 * instance.
 */
#include "domain/entities/InfoClienteController.hpp"

#include "domain/entities/InfoCliente.hpp"
#include "framework/LibFunctionsDatabase.hpp"

bool TInfoClienteController::Load() {
    auto connection = TLibFunctionsDatabase::newConnection();
    TInfoClienteDAO(*connection).getInfoCliente();
    return true;
}
