#pragma once
#include <memory>

#include "domain/contracts/ConContratoFiscal.hpp"
#include "framework/Connection.hpp"
#include "framework/RequestRef.hpp"
#include "server/core/AccessTypes.hpp"

// The supervisors of the contracts (CON_CONTRATO_FISCAL) on the caller's connection; the caller
// owns the transaction.
class TConContratoFiscalDAO {
public:
    explicit TConContratoFiscalDAO(IConnection& Aconnection) : FConnection(Aconnection) {}

    // The supervisors the query selects ("idContrato"); paged unless the path holds
    // "/detalhe". nullptr when none.
    std::shared_ptr<TConContratoFiscalArrayList> getConContratoFiscal(TRequestRef Req);
    std::shared_ptr<TConContratoFiscalArrayList> getConContratoFiscal(TRequestRef Req,
                                                                      const TQueryDict& AFilter);
    // Writes the supervisor of its contract and name (one row for each) and sets id from the
    // stored row. Blank dates are stored null; a date that does not read fails with
    // "Data inválida '<text>'".
    TConContratoFiscal& AppendEditRecord(TConContratoFiscal& AConContratoFiscal,
                                         TTipoAcaoGravar ATipoAcaoGravar);
    // Deletes the supervisor Aid, or every supervisor of the contract Aid; true when a row went.
    bool DeleteRecordById(int Aid);
    bool DeleteRecordByContrato(int Aid);

private:
    IConnection& FConnection;
};
