#pragma once
#include <memory>

#include "domain/pension/ConRppsInvestAjustes.hpp"
#include "framework/Connection.hpp"
#include "framework/RequestRef.hpp"
#include "server/core/AccessTypes.hpp"

// The yearly adjustments of the investments (CON_RPPS_INVEST_AJUSTES) on the caller's
// connection; the caller owns the transaction.
class TConRppsInvestAjustesDAO {
public:
    explicit TConRppsInvestAjustesDAO(IConnection& Aconnection) : FConnection(Aconnection) {}

    // The request's entity's adjustments of years of movement up to the request's exercise, with
    // the descriptions of their accounts, classification line and segment, filtered and ordered
    // by the query's JSON names ("idInvestimento", "anoMovimentacao", ...), one page. nullptr
    // when none.
    std::shared_ptr<TConRppsInvestAjustessList> getConRppsInvestAjustes(TRequestRef Req);
    std::shared_ptr<TConRppsInvestAjustessList> getConRppsInvestAjustes(TRequestRef Req,
                                                                        const TQueryDict& AFilter);
    // Stores the adjustment of its key (year of movement, investment year, entity, investment
    // number, type and the server's state variant), replacing a stored one; EXE_ANO takes the
    // investment's year. Sets id. The action plays no part.
    TConRppsInvestAjustes& AppendEditRecord(TConRppsInvestAjustes& AAjustes,
                                            TTipoAcaoGravar ATipoAcaoGravar);
    // Deletes every adjustment of the investment; true when any went.
    bool DeleteRecordByIdInvestimentoTodos(int AIdInvestimento);

private:
    IConnection& FConnection;
};
