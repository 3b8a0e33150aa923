#pragma once
#include <memory>

#include "domain/contracts/ConContratoItens.hpp"
#include "framework/Connection.hpp"
#include "framework/RequestRef.hpp"
#include "server/core/AccessTypes.hpp"

// The items of the contracts (CON_CONTRATO_ITENS) on the caller's connection; the caller owns
// the transaction.
class TConContratoItensDAO {
public:
    explicit TConContratoItensDAO(IConnection& Aconnection) : FConnection(Aconnection) {}

    // The items the query selects ("idContrato" for one contract's); never paged. nullptr when
    // none.
    std::shared_ptr<TConContratoItenssList> getConContratoItens(TRequestRef Req);
    std::shared_ptr<TConContratoItenssList> getConContratoItens(TRequestRef Req,
                                                                const TQueryDict& AFilter);
    // Writes the item of its contract, memorandum, bidding and product (one row for each) and
    // sets id from the stored row. Integers without a value and blank names are stored null.
    TConContratoItens& AppendEditRecord(TConContratoItens& AConContratoItens,
                                        TTipoAcaoGravar ATipoAcaoGravar);
    // Deletes the item Aid, or every item of the contract Aid; true when a row went.
    bool DeleteRecordById(int Aid);
    bool DeleteRecordByContrato(int Aid);

private:
    IConnection& FConnection;
};
