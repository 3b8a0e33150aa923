#pragma once
#include "framework/Connection.hpp"
#include "framework/Json.hpp"
#include "framework/ModelBase.hpp"
#include "framework/RequestRef.hpp"

class TRequestContent;

// The extra-budget receipts as other documents book them: a payment's extra-budget
// withholdings.
class TConLancMovExtraReceitaController {
public:
    // The extra-budget receipts' own routes (none in this version).
    static void Registry();

    // Saves the receipt AModel (a JSON object of the receipt with its bank rows
    // "receitaFinanceiro") on AConnection, inside the caller's transaction: a receipt whose
    // account type, value or date is blank is refused (status false, nothing written); else it
    // is inserted ("movNlanc" 0 or less) or updated with its bank rows, and AModel comes back
    // as stored. The entity and exercise are the request's. A failed write raises.
    static TReturnError doSave(TRequestContent& Req, TJson& AModel, IConnection& AConnection);
};
