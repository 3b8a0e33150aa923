#pragma once
#include <memory>

#include "domain/revenue/ConLcMvExtraRecAnulFonte.hpp"
#include "framework/Connection.hpp"
#include "framework/RequestRef.hpp"
#include "server/core/AccessTypes.hpp"

// The per-source rows of the annulments of extra-budget receipts on the caller's connection and
// inside the caller's transaction (none is started here). Values are bound; a statement failure
// reaches the caller as a plain error with the database's text.
class TConLcMvExtraRecAnulFonteDAO {
public:
    explicit TConLcMvExtraRecAnulFonteDAO(IConnection& AConnection) : FConnection(AConnection) {}

    // The rows of the request's exercise and entity whose bank account, source and breakdown
    // exist, with their descriptions, ordered by ID and filtered by the query's keys that are
    // the row's JSON names ("idMovnlanc" ...); paged except on a path with "/detalhe". nullptr
    // when none matched.
    std::shared_ptr<TConLcMvExtraRecAnulFonteArrayList> getConLcMvExtraRecAnulFonte(
        TRequestRef Req);
    // The same, filtered by AFilter in place of the request's query.
    std::shared_ptr<TConLcMvExtraRecAnulFonteArrayList> getConLcMvExtraRecAnulFonte(
        TRequestRef Req, const TQueryDict& AFilter);
    // Inserts the row (its receipt keys and SEQ set by the caller); its ID comes back in it.
    TConLcMvExtraRecAnulFonte& AppendEditRecord(TConLcMvExtraRecAnulFonte& ARow,
                                                TTipoAcaoGravar ATipoAcaoGravar);
    // Deletes the row with that ID; true when one went.
    bool DeleteRecordById(int Aid);
    // Deletes the rows of the receipt with that ID; true when one went.
    bool DeleteRecordByIdRecAnul(int Aid_movnlanc);

private:
    IConnection& FConnection;
};
