#pragma once
#include <memory>

#include "domain/restos/ConLiquidacaoRestosItens.hpp"
#include "framework/Connection.hpp"
#include "framework/RequestRef.hpp"
#include "server/core/AccessTypes.hpp"

// The items of the restos liquidations on the caller's connection and transaction. Values are
// bound; the request gives the entity, exercise and user.
class TConLiquidacaoRestosItensDAO {
public:
    explicit TConLiquidacaoRestosItensDAO(IConnection& Aconnection) : FConnection(Aconnection) {}

    // The items of the request's entity and exercise ("conLiquidacaoRestosItenss"), filtered
    // and ordered by the query's keys that are the item's JSON names; paged unless the path
    // holds "/detalhe". nullptr when none.
    std::shared_ptr<TConLiquidacaoRestosItenssList> getConLiquidacaoRestosItens(TRequestRef Req);
    // Writes the item, matching number, liquidation number, commitment, entity, exercise and
    // commitment year. A new item without a number (tpPost, iliq_codigo below 1) takes the
    // next of its entity and exercise, never one another save took meanwhile. USUARIO is the
    // request's user, DATAMOD today. Sets id and iliq_codigo.
    TConLiquidacaoRestosItens& AppendEditRecord(TConLiquidacaoRestosItens& AItem,
                                                TTipoAcaoGravar ATipoAcaoGravar, TRequestRef Req);
    // Deletes every item of the restos liquidation with that ID; true when one went.
    bool DeleteRecordById(int Aid);

private:
    IConnection& FConnection;
};
