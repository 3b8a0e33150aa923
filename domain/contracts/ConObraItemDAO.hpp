#pragma once
#include <memory>

#include "domain/contracts/ConObraItem.hpp"
#include "framework/Connection.hpp"
#include "framework/RequestRef.hpp"
#include "server/core/AccessTypes.hpp"

// The public-works items (CON_OBRA_ITEM) on the caller's connection; the caller owns the
// transaction.
class TConObraItemDAO {
public:
    explicit TConObraItemDAO(IConnection& AConnection) : FConnection(AConnection) {}

    // The items the query selects ("conObraItems") with their unit's description and symbol
    // (null when the unit is missing) and the type's label; paged by the request. nullptr when
    // none.
    std::shared_ptr<TConObraItemsList> getConObraItemDAO(TRequestRef Req);
    // tpPost stores the item under the next code of the whole table (a code a concurrent insert
    // took makes it take the following); tpPut writes the item of its code, inserting it under
    // that code when there is none. The unit is not looked up.
    TConObraItem& AppendEditRecord(TConObraItem& AObraItem, TTipoAcaoGravar ATipoAcaoGravar);
    bool DeleteRecordById(int Aid);

private:
    IConnection& FConnection;
};
