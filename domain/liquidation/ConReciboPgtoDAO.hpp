#pragma once
#include <memory>

#include "domain/commitments/CommitmentColumns.hpp"
#include "domain/liquidation/ConReciboPgto.hpp"
#include "framework/Connection.hpp"
#include "framework/RequestRef.hpp"
#include "server/core/AccessTypes.hpp"

struct TReportParams;

// The payment receipts of the liquidations (CON_RECIBO_PGTO), on the caller's connection and
// transaction.
class TConReciboPgtoDAO {
public:
    explicit TConReciboPgtoDAO(IConnection& Aconnection) : FConnection(Aconnection) {}

    // The receipts of the request's entity and exercise, filtered and ordered by the query's
    // keys; paged but on a detail path. nullptr when none.
    std::shared_ptr<TConReciboPgtosList> getConReciboPgto(TRequestRef Req);
    // Writes the receipt with the request's user and today's date; sets id and cod_rec_pgto. A
    // new receipt always takes the next number of its entity and exercise (a number sent is
    // ignored); an update keeps its number.
    TConReciboPgto& AppendEditRecord(TConReciboPgto& AConReciboPgto,
                                     TTipoAcaoGravar ATipoAcaoGravar, TRequestRef Req);
    // Deletes the receipts of the liquidation with that ID; true when any went.
    bool DeleteRecordById(int Aid);
    // Deletes the receipt with that number, exercise and entity.
    bool DeleteRecordByRecibo(int Aid, int AExeAno, int AEntCodigo);
    // The receipts printed on the liquidation note's current row.
    TEmpRecords::TQuery getReciboNotaLiquidacaoReport(const TReportParams& Aparams,
                                                      TClientDataSet& ARow);

private:
    IConnection& FConnection;
};
