#pragma once
#include <memory>

#include "domain/restos/ConLiquidacaoRestosFatura.hpp"
#include "framework/Connection.hpp"
#include "framework/RequestRef.hpp"
#include "server/core/AccessTypes.hpp"

// The bank slips and bills of the restos liquidations on the caller's connection and
// transaction. Values are bound.
class TConLiquidacaoRestosFaturaDAO {
public:
    explicit TConLiquidacaoRestosFaturaDAO(IConnection& Aconnection) : FConnection(Aconnection) {}

    // The bills of the request's entity and exercise ("conLiquidacaoRestosFaturaArray"),
    // filtered and ordered by the query's keys that are the bill's JSON names ("idLiquidacao");
    // paged unless the path holds "/detalhe". nullptr when none.
    std::shared_ptr<TConLiquidacaoRestosFaturaArrayList> getLiquidacaoRestosFatura(TRequestRef Req);
    // Writes the bill, whatever the action, matching liquidation, payee (trimmed and cut to 30
    // characters) and barcode. DATAMOD and USUARIO are the record's. A date that is none fails
    // before anything runs. Sets id.
    TConLiquidacaoRestosFatura& AppendEditRecord(TConLiquidacaoRestosFatura& AFatura,
                                                 TTipoAcaoGravar ATipoAcaoGravar);
    // Deletes the bill with that ID; true when it went.
    bool DeleteRecordById(int Aid);
    // Deletes every bill of the restos liquidation with that ID; true when one went.
    bool DeleteRecordByIdMaster(int Aid);

private:
    IConnection& FConnection;
};
