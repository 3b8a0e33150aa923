#pragma once
#include "domain/accounting/RegistroGeracao.hpp"
#include "framework/Connection.hpp"
#include "server/core/AccessTypes.hpp"

// The book-generation lock rows, on the connection it is given.
class TRegistroGeracaoDAO {
public:
    explicit TRegistroGeracaoDAO(IConnection& Aconnection) : Fconnection(Aconnection) {}

    // Writes or refreshes the lock row of the record's exercise, entity and user. DATA is
    // always the database server's time, so that the staleness test compares two times of the
    // same clock. The action does not change the statement. Gives the record with the exercise
    // and entity as stored.
    TRegistroGeracao& AppendEditRecord(TRegistroGeracao& ARegistroGeracao,
                                       TTipoAcaoGravar ATipoAcaoGravar);

private:
    IConnection& Fconnection;
};
