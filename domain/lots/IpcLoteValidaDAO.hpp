#pragma once
#include <memory>

#include "domain/lots/IpcLoteValida.hpp"
#include "framework/Connection.hpp"
#include "framework/RequestRef.hpp"
#include "server/core/AccessTypes.hpp"

// The shortfalls of the appropriation balance check of payroll lots
// (IPC_LOTE_VALIDA_SALDO_TEMP) on the caller's connection.
class TIpcLoteValidaDAO {
public:
    explicit TIpcLoteValidaDAO(IConnection& Aconnection) : FConnection(Aconnection) {}

    // The shortfalls of the request's exercise, entity and competência matching the query,
    // paged. nullptr when none.
    std::shared_ptr<TIpcLoteValidaArrayList> getIpcLote(TRequestRef Req);
    // Upserts the shortfall of its entity, exercise, appropriation and month; ID comes back.
    TIpcLoteValida& AppendEditRecord(TIpcLoteValida& AIpcLoteValida,
                                     TTipoAcaoGravar ATipoAcaoGravar, TRequestRef Req);
    // Every shortfall of that entity, exercise and month, whoever ran the check.
    bool DeleteRecordById(int AEntCodigo, int AExeAno, int AMes);

private:
    IConnection& FConnection;
};
