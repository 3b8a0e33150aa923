#pragma once

#include "domain/lots/IpcLote.hpp"
#include "framework/Connection.hpp"
#include "framework/ModelBase.hpp"

class TRequestContent;

// The reversal of imported lots, the work of the "-estornarlote" child, in one transaction:
// tax lots lose what they generated; payroll lots are annulled (payments, liquidations and
// commitments, with their sources) when the client information's DEC_10540 is "S", else
// deleted; the months touched are queued for regeneration.
class TIpcLoteEstorno {
public:
    static TReturnError doSaveEstornarLote(TIpcLoteDetalheClass& AModel,
                                           IConnection& objConnection, const TRequestContent& Req);
};
