#pragma once
#include <memory>

#include "domain/restos/ConLiquidacaoRestosReinf.hpp"
#include "framework/Connection.hpp"
#include "framework/RequestRef.hpp"
#include "server/core/AccessTypes.hpp"

// The EFD-Reinf income data of the restos liquidations on the caller's connection and
// transaction. Values are bound.
class TConLiquidacaoRestosReinfDAO {
public:
    explicit TConLiquidacaoRestosReinfDAO(IConnection& Aconnection) : FConnection(Aconnection) {}

    // The rows of the request's entity and exercise ("conLiquidacaoRestosReinfs"), filtered and
    // ordered by the query's keys that are the row's JSON names; paged unless the path holds
    // "/detalhe". nullptr when none.
    std::shared_ptr<TConLiquidacaoRestosReinfsList> getConLiquidacaoRestosReinf(TRequestRef Req);
    // Writes the row: one per liquidation, nature of income and creditor (a second row of the
    // same nature and creditor changes the first). With tpPut a row stored under that id in
    // the same liquidation is changed by its id, its nature or creditor too. Sets id.
    TConLiquidacaoRestosReinf& AppendEditRecord(TConLiquidacaoRestosReinf& AReinf,
                                                TTipoAcaoGravar ATipoAcaoGravar);
    // Deletes every row of the restos liquidation with that ID; true when one went.
    bool DeleteRecord(int Aidliq);

private:
    IConnection& FConnection;
};
