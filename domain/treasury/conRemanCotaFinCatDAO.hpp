#pragma once
#include <memory>

#include "domain/treasury/ConRemanCotaFinCat.hpp"
#include "framework/Connection.hpp"
#include "framework/RequestRef.hpp"
#include "server/core/AccessTypes.hpp"

// The items of the reallocations of financial quotas (CON_REMAN_COTA_FIN_CAT) of the request's
// entity and exercise on the caller's connection; the caller owns the transaction.
class TconRemanCotaFinCatDAO {
public:
    explicit TconRemanCotaFinCatDAO(IConnection& Aconnection) : FConnection(Aconnection) {}

    // The items that match the query (by TConRemanCotaFinCat's JSON names) with their
    // category's description and code; paged unless the path holds "/detalhe". nullptr when
    // none.
    std::shared_ptr<TConRemanCotaFinCatsList> getconRemanCotaFinCat(TRequestRef Req);
    // The same, filtered by AFilter in place of the request's query (the detail passes
    // "idRemanejamento").
    std::shared_ptr<TConRemanCotaFinCatsList> getconRemanCotaFinCat(TRequestRef Req,
                                                                    const TQueryDict& AFilter);
    // Stores the item as a new row; its ID comes back in the item.
    TConRemanCotaFinCat& AppendEditRecord(TConRemanCotaFinCat& AconRemanCotaFinCat,
                                          TTipoAcaoGravar ATipoAcaoGravar);
    // Deletes the items of the reallocation of ID Aid in the request's entity and exercise;
    // true when a row went.
    bool DeleteRecordById(int Aid, TRequestRef Req);

private:
    IConnection& FConnection;
};
