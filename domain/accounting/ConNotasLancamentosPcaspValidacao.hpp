#pragma once

#include "domain/accounting/ConNotasLancamentosPcasp.hpp"
#include "framework/Connection.hpp"
#include "framework/ModelBase.hpp"

class THorseRequest;

// The checks before a PCASP journal note is saved or reversed. Every failing rule is one entry
// of the answer; the status is true exactly when there is none. A failure inside a check (a
// date that is no date, an account missing from the chart, a lookup that fails) stops it with
// one more entry under "undefined". Nothing is written.
namespace TConNotasLancamentosPcaspValidacao {

// The note's rules, then each line's: the basic fields, the current-account type (completed
// from the PCASP chart when missing), the contract and organ codes (completed from their ids)
// and the attributes the account's current-account type requires; last, debits against
// credits, each cut to cents. Leaves the credit total in valor_total_nota.
TReturnError validaNotaLancamento(TConNotasLancamentosPcaspDetalhe& ANota, THorseRequest& Req,
                                  IConnection& Aconnection);

// A reversal request of the query's "codigoestorno", "dataestorno" and "valorestorno": all
// three given, an amount above 0 and within what the note still has to reverse, the date in
// the request's exercise and month.
TReturnError validaEstornoNota(THorseRequest& Req, IConnection& Aconnection);

// The reversal amount of a query text: every "." read as the decimal comma. Raises
// std::invalid_argument for a text that is no number.
double ValorEstorno(const std::string& AText);

}  // namespace TConNotasLancamentosPcaspValidacao
