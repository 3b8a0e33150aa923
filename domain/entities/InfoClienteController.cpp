#include "domain/entities/InfoClienteController.hpp"

#include <stdexcept>

// The database comes with the data-access layer; until then the information cannot be read
// and every request retries, as it does while the database is unreachable.
void TInfoClienteController::Load() {
    throw std::runtime_error(
        "Informações do cliente indisponíveis: leitura de INFO_CLIENTE ainda não disponível nesta "
        "versão.");
}
