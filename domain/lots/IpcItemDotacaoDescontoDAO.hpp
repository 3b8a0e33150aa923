#pragma once
#include <memory>

#include "domain/lots/IpcItemDotacao.hpp"
#include "framework/Connection.hpp"
#include "framework/RequestRef.hpp"
#include "server/core/AccessTypes.hpp"

// The deductions of the payroll lots (IPC_ITEM_DOTACAO_DESCONTO) on the caller's connection.
class TIpcItemDotacaoDescontoDAO {
public:
    explicit TIpcItemDotacaoDescontoDAO(IConnection& Aconnection) : FConnection(Aconnection) {}

    // The deductions of the request's entity and exercise in its competência matching the
    // query; unpaged on a "/detalhe" path. nullptr when none.
    std::shared_ptr<TIpcItemDotacaoDescontoArrayList> getIpcItemDotacaoDesconto(TRequestRef Req);
    std::shared_ptr<TIpcItemDotacaoDescontoArrayList> getIpcItemDotacaoDesconto(
        TRequestRef Req, const TQueryDict& AFilter);
    // Upserts the deduction of its code, year, month, entity, lot, audit-court code, account
    // and commitment; ID comes back.
    TIpcItemDotacaoDesconto& AppendEditRecord(TIpcItemDotacaoDesconto& AIpcItemDotacaoDesconto,
                                              TTipoAcaoGravar ATipoAcaoGravar, TRequestRef Req);
    bool DeleteRecordById(int Aid);
    // The deductions of the lot of that ID.
    bool DeleteRecordByIdMaster(int Aid);

private:
    IConnection& FConnection;
};
