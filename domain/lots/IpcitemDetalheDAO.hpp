#pragma once
#include <memory>

#include "domain/lots/IpcItem.hpp"
#include "framework/Connection.hpp"
#include "framework/RequestRef.hpp"
#include "server/core/AccessTypes.hpp"

// The breakdown of the tax items by tax kind (IPC_ITEM_DETALHE) on the caller's connection.
class TIpcitemDetalheDAO {
public:
    explicit TIpcitemDetalheDAO(IConnection& Aconnection) : FConnection(Aconnection) {}

    // The rows matching the query (an item's: "idItem"), with the name of their tax kind;
    // unpaged on a "/detalhe" path. nullptr when none.
    std::shared_ptr<TIpcItemDetalheArrayList> getIpcitemDetalhe(TRequestRef Req);
    std::shared_ptr<TIpcItemDetalheArrayList> getIpcitemDetalhe(TRequestRef Req,
                                                                const TQueryDict& AFilter);
    // Upserts the row of its item, code and tax kind; ID comes back.
    TIpcItemDetalhe& AppendEditRecord(TIpcItemDetalhe& AIpcItemDetalhe,
                                      TTipoAcaoGravar ATipoAcaoGravar);
    bool DeleteRecordById(int Aid);
    // The rows of the item of that ID.
    bool DeleteRecordByIdMaster(int Aid);

private:
    IConnection& FConnection;
};
