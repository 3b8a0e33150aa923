#pragma once
#include <memory>

#include "domain/commitments/CommitmentColumns.hpp"
#include "domain/liquidation/ConBilhete.hpp"
#include "framework/Connection.hpp"
#include "framework/RequestRef.hpp"
#include "server/core/AccessTypes.hpp"

struct TReportParams;

// The tickets of the liquidations (CON_BILHETE), on the caller's connection and transaction.
class TConBilheteDAO {
public:
    explicit TConBilheteDAO(IConnection& Aconnection) : FConnection(Aconnection) {}

    // The tickets of the request's entity and exercise, the two times as "hh:mm:ss" texts,
    // filtered and ordered by the query's keys; paged but on a detail path. nullptr when none.
    std::shared_ptr<TConBilhetesList> getBilhete(TRequestRef Req);
    // Writes the ticket with the request's user and today's date; sets id and sol_numero (a
    // number sent with tpPost is kept while it is free, TLiqDocumento::Save). Raises "Hora
    // inválida '<text>'" for a time that is none.
    TConBilhete& AppendEditRecord(TConBilhete& AConBilhete, TTipoAcaoGravar ATipoAcaoGravar,
                                  TRequestRef Req);
    // Deletes the tickets of the liquidation with that ID; true when any went.
    bool DeleteRecordById(int Aid);
    // Deletes the ticket with that number, exercise and entity.
    bool DeleteRecordByBilhete(int Aid, int AExeAno, int AEntCodigo);
    // The tickets printed on the liquidation note's current row.
    TEmpRecords::TQuery getBilheteNotaLiquidacaoReport(const TReportParams& Aparams,
                                                       TClientDataSet& ARow);

private:
    IConnection& FConnection;
};
