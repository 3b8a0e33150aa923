#pragma once
#include <memory>

#include "domain/revenue/ConLancMovimentoExtra.hpp"
#include "framework/Connection.hpp"
#include "framework/RequestRef.hpp"
#include "server/core/AccessTypes.hpp"

// The annulled amounts per funding source of the extra-budget movements
// (CON_LANC_MOVIMENTO_EXT_ANU_FONT) on the caller's connection, inside the caller's
// transaction. Values are bound; failures reach the caller as plain errors with their text.
class TConLancMovimentoExtAnuFontDAO {
public:
    explicit TConLancMovimentoExtAnuFontDAO(IConnection& Aconnection) : FConnection(Aconnection) {}

    // The rows of the request's exercise and entity with their bank account and source
    // descriptions, filtered by the query's keys and paged. nullptr when none.
    std::shared_ptr<TConLancMovimentoExtAnuFontArrayList> getConLancMovimentoExtAnuFont(
        TRequestRef Req);
    // Writes the row of its movement (idMovnlanc): tpPost under the next SEQ of that movement
    // (a position another row holds is never taken), tpPut the row of its own seq. Sets id and
    // seq.
    TConLancMovimentoExtAnuFont& AppendEditRecord(TConLancMovimentoExtAnuFont& ARow,
                                                  TTipoAcaoGravar ATipoAcaoGravar);
    // Each true when a row went.
    bool DeleteRecordById(int Aid);
    // Every row of the movement with that ID.
    bool DeleteRecordByIdPagAnul(int Aid);

private:
    IConnection& FConnection;
};
