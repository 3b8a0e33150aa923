#pragma once
#include <vector>

#include "domain/accounting/RegistroGeracao.hpp"
#include "framework/Connection.hpp"
#include "framework/RequestRef.hpp"
#include "server/core/AccessTypes.hpp"

// The book-generation lock rows (REGISTRO_GERACAO), on the connection it is given. One row per
// entity and exercise holds the lock (a unique index on the two columns keeps it at one); a row
// more than 2 whole minutes without a heartbeat was left by a run that died.
class TRegistroGeracaoDAO {
public:
    explicit TRegistroGeracaoDAO(IConnection& Aconnection) : Fconnection(Aconnection) {}

    // The outcome of an admission: the caller's lock row was written, or the row of the run
    // that holds the lock. ClearedStale tells that a stale row of the entity and exercise was
    // removed first (its run's month marks are then the caller's to clear).
    struct TAdmission {
        bool Admitted = false;
        bool ClearedStale = false;
        TRegistroGeracao Holder;
    };

    // The lock rows of the query's "entidade" and "exercicio", newest first, whoever wrote
    // them (the user's name is empty for a user unknown to CON_SYS_USERS), with the server's
    // time (data_servidor) and the time part of DATA (hora). Empty when none.
    std::vector<TRegistroGeracao> getRegistroGeracao(TRequestRef Req);
    // Writes or refreshes the lock row of the record's exercise, entity and user. DATA is
    // always the database server's time, so that the staleness test compares two times of the
    // same clock. The action does not change the statement. Gives the record with the exercise
    // and entity as stored.
    TRegistroGeracao& AppendEditRecord(TRegistroGeracao& ARegistroGeracao,
                                       TTipoAcaoGravar ATipoAcaoGravar);
    // The heartbeat: refreshes DATA of the record's own row (exercise, entity, user and, when
    // given, protocol) and never writes a row that is gone, so a beat landing after the run
    // deleted its lock leaves the lock free. True when the row was there.
    bool Refresh(const TRegistroGeracao& ARegistroGeracao);
    // Deletes the lock rows of the query's "entidade" and "exercicio"; true when one went.
    bool DeleteRecord(TRequestRef Req);
    // Deletes the lock rows of an exercise and entity; true when one went.
    bool DeleteLock(int AExercicio, int AEntidade);
    // Deletes, for every entity and exercise, the rows without a protocol and those of an
    // earlier day.
    void DeleteRecordAntigos();
    // The admission rule as one step: old rows go, a stale row of the record's entity and
    // exercise goes, and the record's row is inserted; the unique lock per entity and exercise
    // refuses it while another row holds, also against a start arriving at the same moment.
    TAdmission Admit(TRegistroGeracao& ARegistroGeracao);

private:
    std::vector<TRegistroGeracao> List(int AExercicio, int AEntidade);

    IConnection& Fconnection;
};
