#pragma once
#include <memory>
#include <string>

#include "domain/lots/IpcLoteItemReceita.hpp"
#include "framework/Connection.hpp"
#include "framework/RequestRef.hpp"
#include "server/core/AccessTypes.hpp"

// The links of tax items to their revenue entries (IPC_LOTE_ITEM_RECEITA) on the caller's
// connection.
class TIpcLoteItemReceitaDAO {
public:
    explicit TIpcLoteItemReceitaDAO(IConnection& Aconnection) : FConnection(Aconnection) {}

    // The base query of the list: the link columns, no restriction but the filter.
    static std::string getSQLBase();
    // The links matching the query, paged. nullptr when none.
    std::shared_ptr<TIpcLoteItemReceitasList> getIpcLoteItemReceita(TRequestRef Req);
    // Upserts the link of its lot code, item code, revenue entry, exercise and entity; CDLOTE,
    // CDITEM and ID come back.
    TIpcLoteItemReceita& AppendEditRecord(TIpcLoteItemReceita& AIpcLoteItemReceita,
                                          TTipoAcaoGravar ATipoAcaoGravar, TRequestRef Req);
    bool DeleteRecordById(int Aid);
    // The links of the item of that ID.
    bool DeleteRecordByIdMaster(int Aid);

private:
    IConnection& FConnection;
};
