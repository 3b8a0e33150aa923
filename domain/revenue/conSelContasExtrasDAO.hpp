#pragma once
#include <memory>

#include "domain/revenue/ConSelContasextras.hpp"
#include "framework/Connection.hpp"
#include "framework/RequestRef.hpp"

// The pick list of extra-budget accounts: the rows of the database's procedure
// CON_SEL_CONTAS_EXTRAS for the request's entity and exercise and the query's "tipo". For kind
// "E" only the accounts still active on the last day of the request's month, from 2019 on only
// those of the chart groups 2188 and 1138, and in the state "MT" only groups "C" (without the
// duodécimo and employer-obligation flags) and "R".
class TconSelContasExtrasDAO {
public:
    explicit TconSelContasExtrasDAO(IConnection& AConnection) : FConnection(AConnection) {}

    // The accounts, filtered, ordered and paged by the query's keys (JSON names of
    // TConSelContasextras); nullptr when none. Raises for a missing or empty "tipo".
    std::shared_ptr<TConSelContasextrassList> getconSelContasExtras(TRequestRef Req);

private:
    IConnection& FConnection;
};
