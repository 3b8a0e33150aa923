#pragma once
#include <memory>
#include <string>

#include "domain/lots/IpcItem.hpp"
#include "framework/Connection.hpp"
#include "framework/RequestRef.hpp"
#include "server/core/AccessTypes.hpp"

// The tax items of the lots (IPC_ITEM) on the caller's connection.
class TIpcItemDAO {
public:
    explicit TIpcItemDAO(IConnection& Aconnection) : FConnection(Aconnection) {}

    // The items whose accounting entity is the request's, of its exercise and competência,
    // matching the query, with the name of their tax kind; unpaged on a "/detalhe" path.
    // nullptr when none.
    std::shared_ptr<TIpcItemArrayList> getIpcItem(TRequestRef Req);
    std::shared_ptr<TIpcItemArrayList> getIpcItem(TRequestRef Req, const TQueryDict& AFilter);
    // Upserts the item of its lot (ID_LOTE) and code; ID and CDITEM come back.
    TIpcItem& AppendEditRecord(TIpcItem& AIpcItem, TTipoAcaoGravar ATipoAcaoGravar);
    bool DeleteRecordById(int Aid);
    // The items of the lot of that ID.
    bool DeleteRecordByIdMaster(int Aid);
    // The distinct months of the credit dates of the items of the request's exercise whose lot
    // code is one of Alotes (comma-separated integers) and whose system is Aidsistema, joined
    // by commas; empty when no item matches.
    std::string getIpcItemCompetencia(TRequestRef Req, const std::string& Alotes, int Aidsistema);

private:
    IConnection& FConnection;
};
