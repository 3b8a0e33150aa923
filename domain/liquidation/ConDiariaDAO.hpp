#pragma once
#include <memory>

#include "domain/commitments/CommitmentColumns.hpp"
#include "domain/liquidation/ConDiaria.hpp"
#include "framework/Connection.hpp"
#include "framework/RequestRef.hpp"
#include "server/core/AccessTypes.hpp"

struct TReportParams;

// The per-diem of the liquidations (CON_DIARIA), on the caller's connection and transaction.
class TConDiariaDAO {
public:
    explicit TConDiariaDAO(IConnection& Aconnection) : FConnection(Aconnection) {}

    // The per-diem of the request's entity and exercise, filtered and ordered by the query's
    // keys; paged but on a detail path. nullptr when none.
    std::shared_ptr<TConDiariasList> getDiaria(TRequestRef Req);
    // Writes the per-diem with the request's user and today's date; sets id and sol_codigo. A
    // new one keeps a number sent while its origin holds no such number; otherwise it takes
    // the greatest number of the entity's and exercise's "N" per-diem plus one, stepping over
    // numbers its own origin holds (TLiqDocumento::Save).
    TConDiaria& AppendEditRecord(TConDiaria& AConDiaria, TTipoAcaoGravar ATipoAcaoGravar,
                                 TRequestRef Req);
    // Deletes the per-diem of the liquidation with that ID; true when any went.
    bool DeleteRecordById(int Aid);
    // Deletes every per-diem with that number, exercise and entity, whatever its origin.
    bool DeleteRecordByDiaria(int Aid, int AExeAno, int AEntCodigo);
    // The per-diem printed on the liquidation note's current row, with the label of their
    // type (CFPESS_TIPO_DIARIA) and the servant's name of the payroll (PES_NOMEFUNC).
    TEmpRecords::TQuery getDiariaNotaLiquidacaoReport(const TReportParams& Aparams,
                                                      TClientDataSet& ARow);

private:
    IConnection& FConnection;
};
