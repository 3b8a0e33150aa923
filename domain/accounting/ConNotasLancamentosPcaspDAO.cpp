#include "domain/accounting/ConNotasLancamentosPcaspDAO.hpp"

#include <stdexcept>

namespace ConNotasDAOStub {
[[noreturn]] void Pending() { throw std::runtime_error("ainda não implementado"); }
}  // namespace

std::shared_ptr<TConNotasLancamentosPcaspsList> TConNotasLancamentosPcaspDAO::getConNotasLancamentosPcasp(TRequestRef) { ConNotasDAOStub::Pending(); }
TConNotasLancamentosPcasp& TConNotasLancamentosPcaspDAO::AppendEditRecord(TConNotasLancamentosPcasp&, TTipoAcaoGravar, TRequestRef) { ConNotasDAOStub::Pending(); }
bool TConNotasLancamentosPcaspDAO::DeleteRecordById(int) { ConNotasDAOStub::Pending(); }
TReturnError TConNotasLancamentosPcaspDAO::VerificaExclusaoNota(TRequestRef, int) { ConNotasDAOStub::Pending(); }
bool TConNotasLancamentosPcaspDAO::SetLimpaCampoEstorno(TRequestRef, int) { ConNotasDAOStub::Pending(); }
std::shared_ptr<IDataSet> TConNotasLancamentosPcaspDAO::getNotaLancamentoReport(TReportParams&) { ConNotasDAOStub::Pending(); }
bool TConNotasLancamentosPcaspDAO::setCodigoEstorno(TRequestRef, int, int) { ConNotasDAOStub::Pending(); }
double TConNotasLancamentosPcaspDAO::saldodisponivelEstorno(TRequestRef, int) { ConNotasDAOStub::Pending(); }
void TConNotasLancamentosPcaspDAO::atualizaNCSP(TRequestRef, int) { ConNotasDAOStub::Pending(); }
