#pragma once
#include <memory>

#include "domain/liquidation/ConLiquidacaoItens.hpp"
#include "framework/Connection.hpp"
#include "framework/RequestRef.hpp"
#include "server/core/AccessTypes.hpp"

// The items of the liquidations, on the caller's connection and transaction.
class TConLiquidacaoItensDAO {
public:
    explicit TConLiquidacaoItensDAO(IConnection& Aconnection) : FConnection(Aconnection) {}

    // The items of the request's entity and exercise whose breakdown and unit of measure are
    // registered, with their descriptions, filtered by the query's keys ("idLiquidacao"); paged
    // unless the path is a detail's. nullptr when none.
    std::shared_ptr<TConLiquidacaoItenssList> getConLiquidacaoItens(TRequestRef Req);
    // Writes the item, matching number, liquidation number, commitment, entity and exercise.
    // tpPost without a number takes the entity and exercise's next one (a number taken
    // meanwhile is never overwritten); a number given, and tpPut, write under that number.
    // USUARIO is the request's user, DATAMOD today. Sets id and iliq_codigo.
    TConLiquidacaoItens& AppendEditRecord(TConLiquidacaoItens& AConLiquidacaoItens,
                                          TTipoAcaoGravar ATipoAcaoGravar, TRequestRef Req);
    // Deletes every item of the liquidation with that ID; true when one went.
    bool DeleteRecordById(int Aid);

private:
    IConnection& FConnection;
};
