#include "domain/accounting/ConNotasLancamentosPcaspDetDAO.hpp"

#include <stdexcept>

namespace ConNotasDetDAOStub {
[[noreturn]] void Pending() { throw std::runtime_error("ainda não implementado"); }
}  // namespace

std::shared_ptr<TConNotasLancamentosPcaspDetsList> TConNotasLancamentosPcaspDetDAO::getConNotasLancamentosPcaspDet(TRequestRef) { ConNotasDetDAOStub::Pending(); }
TConNotasLancamentosPcaspDet& TConNotasLancamentosPcaspDetDAO::AppendEditRecord(TConNotasLancamentosPcaspDet&, TTipoAcaoGravar) { ConNotasDetDAOStub::Pending(); }
bool TConNotasLancamentosPcaspDetDAO::DeleteRecordById(int) { ConNotasDetDAOStub::Pending(); }
bool TConNotasLancamentosPcaspDetDAO::DeleteRecordByIdNota(int) { ConNotasDetDAOStub::Pending(); }
bool TConNotasLancamentosPcaspDetDAO::setInsereItensEstorno(TRequestRef, int, int, double) { ConNotasDetDAOStub::Pending(); }
