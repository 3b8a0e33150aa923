#pragma once
#include <memory>

#include "domain/contracts/ConObraUnidade.hpp"
#include "framework/Connection.hpp"
#include "framework/RequestRef.hpp"
#include "server/core/AccessTypes.hpp"

// The budget units of the public works (CON_OBRA_UNIDADE) on the caller's connection.
class TConObraUnidadeDAO {
public:
    explicit TConObraUnidadeDAO(IConnection& Aconnection) : FConnection(Aconnection) {}

    // The units of existing works whose organ year is the request's exercise, with the organ's
    // description and the work's description and type, filtered by the query ("idObra" for one
    // work's); paged unless the path holds "/detalhe". nullptr when none.
    std::shared_ptr<TConObraUnidadesList> getConObraUnidadeDAO(TRequestRef Req);
    std::shared_ptr<TConObraUnidadesList> getConObraUnidadeDAO(TRequestRef Req,
                                                               const TQueryDict& AFilter);
    // Writes the unit of its work, organ, unit, entity and organ year (one row for each such
    // unit of the work); sets id from the stored row.
    TConObraUnidade& AppendEditRecord(TConObraUnidade& AObraUnidade,
                                      TTipoAcaoGravar ATipoAcaoGravar);
    // Deletes the unit Aid, or every unit of the work Aid; true when a row went.
    bool DeleteRecordById(int Aid);
    bool DeleteRecordByIdObra(int Aid);

private:
    IConnection& FConnection;
};
