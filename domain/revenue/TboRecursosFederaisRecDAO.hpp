#pragma once
#include <memory>

#include "domain/revenue/TboRecursosFederais.hpp"
#include "framework/Connection.hpp"
#include "framework/RequestRef.hpp"
#include "server/core/AccessTypes.hpp"

// The revenue rows of the federal-funds notifications (TBO_RECURSOS_FEDERAIS_REC) of the
// request's exercise, on the caller's connection and transaction; nothing is validated here.
class TTboRecursosFederaisRecDAO {
public:
    explicit TTboRecursosFederaisRecDAO(IConnection& AConnection) : FConnection(AConnection) {}

    // The rows whose revenue exists, with the revenue's formatted code ("rubrica") and
    // description, filtered, ordered and paged by the query's keys; nullptr when none.
    std::shared_ptr<TTboRecursosFederaisRecsList> getRecursosFederaisRec(TRequestRef Req);
    // The same, filtered by AFilter in place of the request's query.
    std::shared_ptr<TTboRecursosFederaisRecsList> getRecursosFederaisRec(TRequestRef Req,
                                                                         const TQueryDict& AFilter);
    // Writes the row of its notification: tpPost takes an ITEM above every item of that
    // notification, tpPut keeps the row's own ITEM. Sets id (and item) as stored.
    TTboRecursosFederaisRec& AppendEditRecord(TTboRecursosFederaisRec& ARecursosFederaisRec,
                                              TTipoAcaoGravar ATipoAcaoGravar);
    bool DeleteRecordById(int Aid);
    // Every row of notification Aid.
    bool DeleteRecordByRecurso(int Aid);

private:
    IConnection& FConnection;
};
