#include "domain/entities/InfoCliente.hpp"

const TInfoCliente* TInfoCliente::Instance() {
    return nullptr;
}

void TInfoCliente::Destroy() {}
