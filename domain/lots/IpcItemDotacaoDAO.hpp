#pragma once
#include <memory>

#include "domain/lots/IpcItemDotacao.hpp"
#include "framework/Connection.hpp"
#include "framework/RequestRef.hpp"
#include "server/core/AccessTypes.hpp"

// The appropriation rows of the payroll lots (IPC_ITEM_DOTACAO) on the caller's connection.
class TIpcItemDotacaoDAO {
public:
    explicit TIpcItemDotacaoDAO(IConnection& Aconnection) : FConnection(Aconnection) {}

    // The rows of the request's entity, exercise and competência matching the query; unpaged
    // on a "/detalhe" path. nullptr when none.
    std::shared_ptr<TIpcItemDotacaoArrayList> getIpcItemDotacao(TRequestRef Req);
    std::shared_ptr<TIpcItemDotacaoArrayList> getIpcItemDotacao(TRequestRef Req,
                                                                const TQueryDict& AFilter);
    // Upserts the row of its lot (ID_LOTE), code and competência; ID comes back.
    TIpcItemDotacao& AppendEditRecord(TIpcItemDotacao& AIpcItemDotacao,
                                      TTipoAcaoGravar ATipoAcaoGravar, TRequestRef Req);
    bool DeleteRecordById(int Aid);
    // The rows of the lot of that ID.
    bool DeleteRecordByIdMaster(int Aid);

private:
    IConnection& FConnection;
};
