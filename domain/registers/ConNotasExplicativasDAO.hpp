#pragma once
#include <memory>

#include "domain/registers/ConNotasExplicativasModel.hpp"
#include "framework/Connection.hpp"
#include "server/core/AccessTypes.hpp"

class THorseRequest;

// The explanatory notes (CON_NOTAS_EXPLICATIVAS) of an exercise and entity.
class TConNotasExplicativasDAO {
public:
    explicit TConNotasExplicativasDAO(IConnection& Aconnection) : FConnection(Aconnection) {}

    // The notes of the request's exercise and entity that the query selects
    // ("conNotasExplicativass"), paged, each with the ESPECIFICACAO text of its account in the
    // chart of the installation's state: the chart of year 9999 before 2015 and for a converged
    // exercise outside Mato Grosso, else the exercise's. A note whose account the chart lacks is
    // listed too, without text. nullptr when none matches.
    std::shared_ptr<TConNotasExplicativassList> getNotasExplicativas(THorseRequest& Req);
    // tpPost inserts the note under the next number of its exercise and entity, taken while the
    // save's transaction holds the notes' numbering, so concurrent saves never share one. tpPut
    // rewrites row "id" and only that row: its number stays unless the body gives one, and a
    // number another note of the exercise and entity holds is refused, as is an "id" no row
    // has. A body without entity or exercise is stored under the request's. Every save stamps
    // the request's user and today's date. A date that is no date fails with
    // "Data inválida '<text>'".
    TConNotasExplicativas& AppendEditRecord(TConNotasExplicativas& ANotasExplicativas,
                                            TTipoAcaoGravar ATipoAcaoGravar, THorseRequest& Req);
    bool DeleteRecordById(int Aid);

private:
    IConnection& FConnection;
};
