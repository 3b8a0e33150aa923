#pragma once
#include <memory>

#include "domain/lots/IpcItemPcaspCodigo.hpp"
#include "framework/Connection.hpp"
#include "framework/RequestRef.hpp"
#include "server/core/AccessTypes.hpp"

// The account-code items of the lots of systems 7 and 8 (IPC_ITEM_PCASP_CODIGO) on the
// caller's connection.
class TIpcitemPcaspCodigoDAO {
public:
    explicit TIpcitemPcaspCodigoDAO(IConnection& Aconnection) : FConnection(Aconnection) {}

    // The items of the request's entity and exercise matching the query; unpaged on a
    // "/detalhe" path. nullptr when none.
    std::shared_ptr<TIpcItemPcaspCodigoArrayList> getIpcitemPcaspCodigo(TRequestRef Req);
    std::shared_ptr<TIpcItemPcaspCodigoArrayList> getIpcitemPcaspCodigo(TRequestRef Req,
                                                                        const TQueryDict& AFilter);
    // The items of the lot of that ID.
    bool DeleteRecordByIdMaster(int Aid);
    // tpPost inserts the item under the next CDITEM of its lot; any other action upserts the
    // item of its code. The user is the request's; ID comes back (not the computed CDITEM).
    TIpcItemPcaspCodigo& AppendEditRecord(TIpcItemPcaspCodigo& AIpcItemPcaspCodigo,
                                          TTipoAcaoGravar ATipoAcaoGravar, TRequestRef Req);

private:
    IConnection& FConnection;
};
