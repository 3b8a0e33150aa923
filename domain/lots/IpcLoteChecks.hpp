#pragma once
#include "domain/lots/IpcLote.hpp"
#include "framework/Connection.hpp"
#include "framework/ModelBase.hpp"

class THorseRequest;

// The checks of a lot body before its job starts. Each resets AErrors, adds one entry
// {"path", "message"} per problem and sets its status; a failure inside a check is one more
// entry under "undefined".
namespace TIpcLoteChecks {

// The import body: the payroll posting defaults (account, date in the request's month and
// exercise, not before the entity's latest commitment, an open account of the entity), each
// lot's entity and system, payroll lots' totals and counts against their rows, tax receipt
// lots' credit months.
void validaLoteEmpenho(TIpcLoteDetalheClass& AModel, IConnection& AConnection,
                       TReturnError& AErrors, THorseRequest& Req);
// Payroll lots: asks the payroll system what its lots need of each appropriation and stores a
// shortfall row (report tag 400) for every appropriation whose balance does not cover it.
void validaSaldoDotacaoLote(TIpcLoteDetalheClass& AModel, IConnection& AConnection,
                            TReturnError& AErrors, THorseRequest& Req);
// The reversal body: the route word (raises when it is not valid), the reversal data when
// DEC_10540 is "S", and for each lot what keeps it from being reversed.
void validaEstornoLote(TIpcLoteDetalheClass& AModel, IConnection& AConnection,
                       TReturnError& AErrors, THorseRequest& Req);

}  // namespace TIpcLoteChecks
