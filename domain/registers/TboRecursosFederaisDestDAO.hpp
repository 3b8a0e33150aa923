#pragma once
#include <memory>

#include "domain/registers/TboRecursosFederaisDestModel.hpp"
#include "framework/Connection.hpp"
#include "framework/RequestRef.hpp"
#include "server/core/AccessTypes.hpp"

// The recipients of the notifications of federal resources (TBO_RECURSOS_FEDERAIS_DEST).
class TTboRecursosFederaisDestDAO {
public:
    explicit TTboRecursosFederaisDestDAO(IConnection& Aconnection) : FConnection(Aconnection) {}

    // The recipients the query selects ("tboRecursosFederaisDests") with the texts of their
    // codes, paged by the request's headers.
    std::shared_ptr<TTboRecursosFederaisDestsList> getRecursosFederaisDest(TRequestRef Req);
    // tpPost stores the recipient under the next free code (a concurrent insert that took it
    // makes this one take the following); tpPut stores it under its own code, inserting it
    // when there is none. Texts are stored trimmed, codes of 0 as none, a blank "inativo" as
    // "N"; the model then holds what was stored and the texts of its codes.
    TTboRecursosFederaisDest& AppendEditRecord(TTboRecursosFederaisDest& ARecursosFederaisDest,
                                               TTipoAcaoGravar ATipoAcaoGravar);
    bool DeleteRecordById(int Aid);

private:
    IConnection& FConnection;
};
