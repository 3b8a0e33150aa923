#pragma once
#include <memory>

#include "domain/contracts/ConObraEngenheiro.hpp"
#include "framework/Connection.hpp"
#include "framework/RequestRef.hpp"
#include "server/core/AccessTypes.hpp"

// The engineers of the public works (CON_OBRA_ENGENHEIRO) on the caller's connection.
class TConObraEngenheiroDAO {
public:
    explicit TConObraEngenheiroDAO(IConnection& Aconnection) : FConnection(Aconnection) {}

    // The engineers' roles with the register's data of the engineer and the role's text,
    // filtered by the query ("idObra" for one work's); paged unless the path holds "/detalhe".
    // nullptr when none.
    std::shared_ptr<TConObraEngenheirosList> getConObraEngenheiroDAO(TRequestRef Req);
    std::shared_ptr<TConObraEngenheirosList> getConObraEngenheiroDAO(TRequestRef Req,
                                                                     const TQueryDict& AFilter);
    // tpPost inserts under the next sequence of the work's year and number (a sequence taken
    // meanwhile is never overwritten); tpPut writes the row of the received sequence. An
    // engineer code 0 is stored as null. Sets the keys from the stored row.
    TConObraEngenheiro& AppendEditRecord(TConObraEngenheiro& AObraEngenheiro,
                                         TTipoAcaoGravar ATipoAcaoGravar);
    // Deletes the row Aid, or every row of the work Aid; true when a row went.
    bool DeleteRecordById(int Aid);
    bool DeleteRecordByIdObra(int Aid);

private:
    IConnection& FConnection;
};
