#pragma once
#include <memory>

#include "domain/liquidation/ConFolha.hpp"
#include "framework/Connection.hpp"
#include "framework/RequestRef.hpp"
#include "server/core/AccessTypes.hpp"

// The payroll documents of the commitments and liquidations, on the caller's connection and
// transaction.
class TConFolhaDAO {
public:
    explicit TConFolhaDAO(IConnection& Aconnection) : FConnection(Aconnection) {}

    // The documents of every entity and exercise that the query's keys select ("idLiquidacao",
    // "idEmpenho"), paged; one held by no liquidation lists with liqNumero 1. nullptr when none.
    std::shared_ptr<TConFolhasList> getConFolha(TRequestRef Req);
    // Writes the document, matching number, entity, exercise and month. tpPost without a
    // number takes the month's next one (a number taken meanwhile is never overwritten); a
    // number given, and tpPut, write under that number. USUARIO is the request's user, DATAMOD
    // today. Sets id and fol_codigo.
    TConFolha& AppendEditRecord(TConFolha& AConFolha, TTipoAcaoGravar ATipoAcaoGravar,
                                TRequestRef Req);
    // Deletes the document with that ID; true when it went.
    bool DeleteRecordById(int Aid);
    // Releases the documents of the liquidation with that ID (LIQ_NUMERO and ID_LIQUIDACAO
    // null): they stay with their commitment. True when one changed.
    bool DeleteRecordByIdLiquidacao(int Aid);
    // Nothing refuses the delete of a payroll document: status true, no entry.
    TReturnError VerificaExclusao(int Aid);

private:
    IConnection& FConnection;
};
