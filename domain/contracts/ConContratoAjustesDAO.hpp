#pragma once
#include <memory>

#include "domain/contracts/ConContratoAjustes.hpp"
#include "framework/Connection.hpp"
#include "framework/RequestRef.hpp"
#include "server/core/AccessTypes.hpp"

// The PCASP adjustments of the contracts (CON_CONTRATO_AJUSTES) on the caller's connection; the
// caller owns the transaction.
class TConContratoAjustesDAO {
public:
    explicit TConContratoAjustesDAO(IConnection& Aconnection) : FConnection(Aconnection) {}

    // The adjustments the query selects ("idContrato"); never paged. nullptr when none.
    std::shared_ptr<TConContratoAjustessList> getConContratoAjustes(TRequestRef Req);
    std::shared_ptr<TConContratoAjustessList> getConContratoAjustes(TRequestRef Req,
                                                                    const TQueryDict& AFilter);
    // Writes the adjustment of its contract and exercise (one row for each, so contracts of
    // the same number in two entities never share a row) and sets id from the stored row.
    TConContratoAjustes& AppendEditRecord(TConContratoAjustes& AConContratoAjustes,
                                          TTipoAcaoGravar ATipoAcaoGravar);
    // Deletes the adjustments of the contract Aid in the exercise AExeAno; true when a row went.
    bool DeleteRecordByContrato(int Aid, int AExeAno);
    // Deletes the adjustments of the contract Aid in every exercise (the contract's delete).
    bool DeleteAllByContrato(int Aid);

private:
    IConnection& FConnection;
};
