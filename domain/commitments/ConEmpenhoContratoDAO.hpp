#pragma once
#include <memory>

#include "domain/commitments/ConEmpenhoContrato.hpp"
#include "domain/commitments/ContractLines.hpp"
#include "framework/RequestRef.hpp"

// The contract links of the commitments, on the caller's connection and transaction (their
// tables: ConEmpenhoContratoDAO.cpp).
class TConEmpenhoContratoDAO : public TContractLines::TDAO<TConEmpenhoContrato> {
public:
    using TDAO::TDAO;

    // The links of the request's entity, filtered by the query's keys ("idEmpenho"), unpaged.
    // nullptr when none.
    std::shared_ptr<TConEmpenhoContratosList> getConEmpenhoContrato(TRequestRef Req) const {
        return List(Req);
    }
    std::shared_ptr<TConEmpenhoContratosList> getConEmpenhoContrato(
        TRequestRef Req, const TQueryDict& AFilter) const {
        return List(Req, AFilter);
    }
    // Deletes the links of the commitment with that ID and their items; true when a link went.
    bool DeleteRecordByEmpenho(int Aid) const;
};

// The items of the contract links.
class TConEmpenhoContratoItensDAO : public TContractLines::TDAO<TConEmpenhoContratoItens> {
public:
    using TDAO::TDAO;

    // The items, filtered by the query's keys ("idContratoEmpenho"), unpaged. nullptr when
    // none.
    std::shared_ptr<TConEmpenhoContratoItenssList> getConEmpenhoContratoItens(
        TRequestRef Req) const {
        return List(Req);
    }
    std::shared_ptr<TConEmpenhoContratoItenssList> getConEmpenhoContratoItens(
        TRequestRef Req, const TQueryDict& AFilter) const {
        return List(Req, AFilter);
    }
};
