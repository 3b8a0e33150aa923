#pragma once
#include <memory>

#include "domain/commitments/ConEmpenhoContrato.hpp"
#include "framework/Connection.hpp"
#include "framework/RequestRef.hpp"
#include "server/core/AccessTypes.hpp"

// The contract links of the commitments, on the caller's connection and transaction.
class TConEmpenhoContratoDAO {
public:
    explicit TConEmpenhoContratoDAO(IConnection& Aconnection) : FConnection(Aconnection) {}

    // The links of the request's entity, filtered by the query's keys ("idEmpenho"), unpaged.
    // nullptr when none.
    std::shared_ptr<TConEmpenhoContratosList> getConEmpenhoContrato(TRequestRef Req);
    // Writes the link, matching entity, exercise, commitment number, contract, its number and
    // year, memorandum and line. Sets id.
    TConEmpenhoContrato& AppendEditRecord(TConEmpenhoContrato& AConEmpenhoContrato,
                                          TTipoAcaoGravar ATipoAcaoGravar);
    // Deletes the link with that ID and its items; true when the link went.
    bool DeleteRecordById(int Aid);
    // Deletes the links of the commitment with that ID and their items; true when a link went.
    bool DeleteRecordByEmpenho(int Aid);

private:
    IConnection& FConnection;
};

// The items of the contract links.
class TConEmpenhoContratoItensDAO {
public:
    explicit TConEmpenhoContratoItensDAO(IConnection& Aconnection) : FConnection(Aconnection) {}

    // The items, filtered by the query's keys ("idContratoEmpenho"), unpaged. nullptr when
    // none.
    std::shared_ptr<TConEmpenhoContratoItenssList> getConEmpenhoContratoItens(TRequestRef Req);
    // Writes the item, matching link, item, product and unit. Sets id.
    TConEmpenhoContratoItens& AppendEditRecord(TConEmpenhoContratoItens& AConEmpenhoContratoItens,
                                               TTipoAcaoGravar ATipoAcaoGravar);
    bool DeleteRecordById(int Aid);

private:
    IConnection& FConnection;
};
