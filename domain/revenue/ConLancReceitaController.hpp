#pragma once
#include "framework/Connection.hpp"
#include "framework/Json.hpp"
#include "framework/ModelBase.hpp"
#include "framework/RequestRef.hpp"

class TRequestContent;

// The budget revenue entries as other documents book them: a payment's budget withholdings.
class TConlancReceitaController {
public:
    // The revenue entries' own routes (none in this version).
    static void Registry();

    // Saves the entry AModel (a JSON object of the entry with its bank rows
    // "receitaFinanceiro") on AConnection, inside the caller's transaction: an entry whose
    // revenue, value or date is blank is refused (status false, nothing written); else it is
    // inserted ("recNlanc" 0 or less) or updated, its bank rows are written on insert, and
    // AModel comes back as stored. The entity and exercise are the request's. A failed write
    // raises.
    static TReturnError doSave(TRequestContent& Req, TJson& AModel, IConnection& AConnection);
};
