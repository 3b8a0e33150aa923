#pragma once
#include <memory>

#include "domain/contracts/TiUnidadeMedida.hpp"
#include "framework/Connection.hpp"
#include "framework/RequestRef.hpp"
#include "server/core/AccessTypes.hpp"

// The units of measure on the caller's connection; the caller owns the transaction. Only the
// entity's own list is written; the standard list is read only.
class TTiUnidadeMedidaDAO {
public:
    explicit TTiUnidadeMedidaDAO(IConnection& AConnection) : FConnection(AConnection) {}

    // The standard list when the request's path holds "/bg", else the own list; filtered,
    // ordered and paged by the request ("tiUnidadeMedidas"). nullptr when none.
    std::shared_ptr<TTiUnidadeMedidasList> getTiUnidadeMedida(TRequestRef Req);
    // tpPost stores a new unit under the next own code (a code a concurrent insert took makes it
    // take the following), never rewriting another unit, whatever its description; tpPut
    // writes the unit of its code (inserting it under that code when there is none), so codes
    // that public-works items name never move. Blank texts are stored null.
    TTiUnidadeMedida& AppendEditRecord(TTiUnidadeMedida& AUnidadeMedida,
                                       TTipoAcaoGravar ATipoAcaoGravar);
    bool DeleteRecordById(int Aid);

private:
    IConnection& FConnection;
};
