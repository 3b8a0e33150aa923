#pragma once
#include <memory>

#include "domain/contracts/ConObraHistorico.hpp"
#include "framework/Connection.hpp"
#include "framework/RequestRef.hpp"
#include "server/core/AccessTypes.hpp"

// The history of the public works' situation (CON_OBRA_HISTORICO) on the caller's connection.
class TConObraHistoricoDAO {
public:
    explicit TConObraHistoricoDAO(IConnection& Aconnection) : FConnection(Aconnection) {}

    // The history rows with the situation's text, filtered by the query ("idObra" for one
    // work's); paged unless the path holds "/detalhe". nullptr when none.
    std::shared_ptr<TConObraHistoricosList> getConObraHistoricoDAO(TRequestRef Req);
    std::shared_ptr<TConObraHistoricosList> getConObraHistoricoDAO(TRequestRef Req,
                                                                   const TQueryDict& AFilter);
    // tpPost inserts under the next code of the work's year and number (a code taken meanwhile
    // is never overwritten); tpPut writes the row of the received code. Sets the keys from the
    // stored row.
    TConObraHistorico& AppendEditRecord(TConObraHistorico& AObraHistorico,
                                        TTipoAcaoGravar ATipoAcaoGravar);
    // Deletes the row Aid, or every row of the work Aid; true when a row went.
    bool DeleteRecordById(int Aid);
    bool DeleteRecordByIdObra(int Aid);

private:
    IConnection& FConnection;
};
