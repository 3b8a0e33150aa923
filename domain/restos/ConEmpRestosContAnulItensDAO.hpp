#pragma once
#include <memory>

#include "domain/restos/ConEmpRestosContAnulItens.hpp"
#include "framework/Connection.hpp"
#include "framework/RequestRef.hpp"
#include "server/core/AccessTypes.hpp"

// The items of the contract lines of the restos commitment annulments
// (CON_EMP_RESTOS_CONT_ANUL_ITENS) on the caller's connection and transaction.
class TconEmpRestosContAnulItensDAO {
public:
    explicit TconEmpRestosContAnulItensDAO(IConnection& Aconnection) : FConnection(Aconnection) {}

    // The items the query's keys select (such as "idContratoEmpenho"); nullptr when none.
    std::shared_ptr<TConEmpRestosContAnulItensArrayList> getconEmpRestosContAnulItens(
        TRequestRef Req);
    // Writes the item of its line, matched by line, item, product and unit. Sets id.
    TConEmpRestosContAnulItens& AppendEditRecord(TConEmpRestosContAnulItens& AItem,
                                                 TTipoAcaoGravar ATipoAcaoGravar);
    bool DeleteRecordById(int Aid);

private:
    IConnection& FConnection;
};
