#pragma once
#include <memory>

#include "domain/restos/ConLiquidacaoRestosMedicao.hpp"
#include "framework/Connection.hpp"
#include "framework/RequestRef.hpp"
#include "server/core/AccessTypes.hpp"

// The measurements of public works the restos liquidations pay, on the caller's connection and
// transaction. Values are bound.
class TConLiquidacaoRestosMedicaoDAO {
public:
    explicit TConLiquidacaoRestosMedicaoDAO(IConnection& Aconnection) : FConnection(Aconnection) {}

    // The measurements of the request's entity and exercise ("conLiquidacaoRestosMedicaos"),
    // filtered and ordered by the query's keys that are the row's JSON names; paged unless the
    // path holds "/detalhe". nullptr when none.
    std::shared_ptr<TConLiquidacaoRestosMedicaosList> getLiquidacaoRestosMedicao(TRequestRef Req);
    // Writes the measurement, whatever the action, matching every column but the three ids.
    // Sets id.
    TConLiquidacaoRestosMedicao& AppendEditRecord(TConLiquidacaoRestosMedicao& AMedicao,
                                                  TTipoAcaoGravar ATipoAcaoGravar);
    // Deletes every measurement of the restos liquidation with that ID; true when one went.
    bool DeleteRecordById(int Aid);

private:
    IConnection& FConnection;
};
