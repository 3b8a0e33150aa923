#pragma once
#include <memory>

#include "domain/treasury/ConRemanCotaFin.hpp"
#include "framework/Connection.hpp"
#include "framework/RequestRef.hpp"
#include "server/core/AccessTypes.hpp"

// The reallocations of financial quotas (CON_REMAN_COTA_FIN) of the request's entity and
// exercise on the caller's connection; the caller owns the transaction.
class TconRemanCotaFinDAO {
public:
    explicit TconRemanCotaFinDAO(IConnection& Aconnection) : FConnection(Aconnection) {}

    // The reallocations that match the query (by TConRemanCotaFin's JSON names); paged.
    // nullptr when none.
    std::shared_ptr<TConRemanCotaFinsList> getconRemanCotaFin(TRequestRef Req);
    // tpPost takes the next number of the record's entity and exercise (TNumbering); tpPut
    // writes the reallocation of the record's number there (inserting it when there is none).
    // ID and number come back in the record.
    TConRemanCotaFin& AppendEditRecord(TConRemanCotaFin& AconRemanCotaFin,
                                       TTipoAcaoGravar ATipoAcaoGravar, TRequestRef Req = {});
    // Deletes the reallocation of that ID in the request's entity and exercise; true when a
    // row went.
    bool DeleteRecordById(int Aid, TRequestRef Req);

private:
    IConnection& FConnection;
};
