// The control notes of bank transfers (TConNotasLancamentosPcaspDAO::gerarNotaTransferencia and
// DeleteRecordByIdTransferencia) live in this module of their own.
#include <stdexcept>

#include "domain/accounting/ConNotasLancamentosPcaspDAO.hpp"

bool TConNotasLancamentosPcaspDAO::DeleteRecordByIdTransferencia(int, int, int) {
    throw std::runtime_error("ainda não implementado");
}

void TConNotasLancamentosPcaspDAO::gerarNotaTransferencia(TRequestRef, const std::string&, int,
                                                          int, int, double) {
    throw std::runtime_error("ainda não implementado");
}
