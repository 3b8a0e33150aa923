#pragma once
#include <memory>

#include "domain/accounting/ConNotasLancamentosPcasp.hpp"
#include "framework/Connection.hpp"

class THorseRequest;

// The detail answer of a PCASP journal note for the editing screen: the note the request's
// query selects, with its lines, each carrying the attribute rows of its current-account type
// and the descriptions of every code it names. Codes a line leaves empty are completed from the
// commitment it refers to. Nothing is written.
namespace TConNotasLancamentosPcaspDetalhes {

// Raises "Nota de lançamento não localizada." when the query selects no note.
std::shared_ptr<TConNotasLancamentosPcaspDetalhe> NotaDetalhada(THorseRequest& Req,
                                                                IConnection& Aconnection);

}  // namespace TConNotasLancamentosPcaspDetalhes
