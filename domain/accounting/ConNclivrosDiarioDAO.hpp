#pragma once
#include "domain/accounting/ConNclivrosDiario.hpp"
#include "framework/Connection.hpp"
#include "framework/RequestRef.hpp"
#include "server/core/AccessTypes.hpp"

// The journal (CON_NCLIVROS_DIARIO), on the connection it is given and inside whatever
// transaction the caller holds.
class TConNclivrosDiarioDAO {
public:
    explicit TConNclivrosDiarioDAO(IConnection& Aconnection) : Fconnection(Aconnection) {}

    // Stores the entry with CONTA_GERADA 'N', ID_LIVROSEQ 0, DATAMOD today and the request's
    // user (not the record's); CDEVENTO 0 when not above 0, ENT_CODIGO2 and NCLVR_LCTO2 null
    // when not above 0. An id below 1 is a new entry: it takes a fresh id from the generator
    // and is inserted, so it never overwrites another entry (an id some other writer took is
    // skipped). A known id is matched on id, entity and exercise. Gives the record with the
    // stored id. A bad date fails with "Data inválida '<text>'"; database errors pass unchanged.
    TConNclivrosDiario& AppendEditRecord(TConNclivrosDiario& AConNclivrosDiario,
                                         TTipoAcaoGravar ATipoAcaoGravar, TRequestRef Req);
    // Deletes the entry Aid of the request's entity and exercise (its account lines are the
    // caller's to delete first); true when it was there.
    bool DeleteRecordById(TRequestRef Req, int Aid);

private:
    IConnection& Fconnection;
};
