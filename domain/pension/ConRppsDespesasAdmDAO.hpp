#pragma once
#include <memory>

#include "domain/pension/ConRppsDespesasAdm.hpp"
#include "framework/Connection.hpp"
#include "framework/RequestRef.hpp"
#include "server/core/AccessTypes.hpp"

// The entries of the administrative-expenses annex (CON_RPPS_DESPESAS_ADM) on the caller's
// connection; the caller owns the transaction.
class TConRppsDespesasAdmDAO {
public:
    explicit TConRppsDespesasAdmDAO(IConnection& Aconnection) : FConnection(Aconnection) {}

    // Every line of annex 49, type 3 of the request's exercise with the request's entity's
    // entry (amount and percentage 0, no id where none is stored), filtered and ordered by the
    // query's JSON names, one page. nullptr when the exercise has no annex line.
    std::shared_ptr<TConRppsDespesasAdmsList> getConRppsDespesasAdm(TRequestRef Req);
    // Stores the entry under its line, entity and exercise (the record's own: the caller fills
    // them), updating the row of that key, with the request's user and the current date; the
    // action does not matter. Saves are taken one at a time until the caller's transaction
    // ends, so a concurrent save of the same line updates the row instead of failing on its
    // key. Sets id and bcda_codigo from the row; a database failure is raised again as a plain
    // exception with the same message.
    TConRppsDespesasAdm& AppendEditRecord(TConRppsDespesasAdm& ADespesa,
                                          TTipoAcaoGravar ATipoAcaoGravar, TRequestRef Req);

private:
    IConnection& FConnection;
};
