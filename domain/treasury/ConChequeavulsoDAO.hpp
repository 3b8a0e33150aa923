#pragma once
#include <memory>
#include <optional>

#include "domain/treasury/ConChequeavulso.hpp"
#include "framework/Connection.hpp"
#include "framework/RequestRef.hpp"
#include "server/core/AccessTypes.hpp"

// The single cheques (CON_CHEQUEAVULSO) of the request's entity on the caller's connection;
// the caller owns the transaction.
class TConChequeavulsoDAO {
public:
    explicit TConChequeavulsoDAO(IConnection& Aconnection) : FConnection(Aconnection) {}

    // The cheques of the request's entity dated in its exercise that match the query (by
    // TConChequeavulso's JSON names), with creditor and account; paged. nullptr when none.
    std::shared_ptr<TConChequeavulsosList> getConChequeavulso(TRequestRef Req);
    // tpPost inserts (the database gives the ID); tpPut rewrites the row of the record's ID in
    // the record's entity, and raises "Cheque Avulso não encontrado." when there is none. ID and
    // cheque come back in the record.
    TConChequeavulso& AppendEditRecord(TConChequeavulso& AConChequeavulso,
                                       TTipoAcaoGravar ATipoAcaoGravar, TRequestRef Req);
    // Deletes the cheque of that ID in the request's entity; true when a row went.
    bool DeleteRecordById(int Aid, TRequestRef Req);

    // Whether a cheque other than the row AId (below 1: any) holds that number on that account.
    bool ChequeEmUso(int ACheque, int ACocCodigo, int AId);
    // The year of the date of the cheque AId of the entity; none when it has no such cheque.
    std::optional<int> StoredYear(int AId, int AEntCodigo);
    // Whether the bank account ACocCodigo belongs to the entity.
    bool ContaDaEntidade(int ACocCodigo, int AEntCodigo);

private:
    IConnection& FConnection;
};
