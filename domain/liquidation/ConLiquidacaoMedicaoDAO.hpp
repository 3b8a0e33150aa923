#pragma once
#include <memory>

#include "domain/liquidation/ConLiquidacaoMedicao.hpp"
#include "framework/Connection.hpp"
#include "framework/RequestRef.hpp"
#include "server/core/AccessTypes.hpp"

// The measurements of public works the liquidations pay, on the caller's connection and
// transaction.
class TConLiquidacaoMedicaoDAO {
public:
    explicit TConLiquidacaoMedicaoDAO(IConnection& Aconnection) : FConnection(Aconnection) {}

    // The measurements of the request's entity and exercise, filtered by the query's keys
    // ("idLiquidacao"); paged unless the path is a detail's. nullptr when none.
    std::shared_ptr<TConLiquidacaoMedicaosList> getLiquidacaoMedicao(TRequestRef Req);
    // Writes the measurement as received, whatever the action, matching entity, exercise,
    // commitment, liquidation number, work number and year and measurement number, year and
    // type. Sets id.
    TConLiquidacaoMedicao& AppendEditRecord(TConLiquidacaoMedicao& AConLiquidacaoMedicao,
                                            TTipoAcaoGravar ATipoAcaoGravar);
    // Deletes every measurement of the liquidation with that ID; true when one went.
    bool DeleteRecordById(int Aid);

private:
    IConnection& FConnection;
};
