#pragma once
#include <memory>

#include "domain/treasury/ConDocumento.hpp"
#include "framework/Connection.hpp"
#include "framework/RequestRef.hpp"
#include "server/core/AccessTypes.hpp"

// The bank document types (CON_DOCUMENTO) on the caller's connection; the caller owns the
// transaction. Other resources read a type through getConDocumento with "docCodigo" among
// the keys.
class TConDocumentoDAO {
public:
    explicit TConDocumentoDAO(IConnection& Aconnection) : FConnection(Aconnection) {}

    // The types that match the query (by TConDocumento's JSON names), ordered by code; paged
    // unless the path holds "/detalhe". nullptr when none.
    std::shared_ptr<TConDocumentosList> getConDocumento(TRequestRef Req);
    // The same, filtered by AFilter in place of the request's own query.
    std::shared_ptr<TConDocumentosList> getConDocumento(TRequestRef Req, const TQueryDict& AFilter);
    // tpPost with no code (below 1) inserts under the next code (TNumbering); a code given
    // (tpPost above 0, or tpPut) is written or replaced under that code. The user is the
    // request's; the code comes back in the record.
    TConDocumento& AppendEditRecord(TConDocumento& AConDocumento, TTipoAcaoGravar ATipoAcaoGravar,
                                    TRequestRef Req);
    bool DeleteRecordById(int Aid);
    // Refuses the delete of a type that a bank posting (of any entity) uses.
    TReturnError VerificaExclusaoDocumento(int Aid);

private:
    IConnection& FConnection;
};
