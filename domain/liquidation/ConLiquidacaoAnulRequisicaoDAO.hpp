#pragma once
#include <memory>

#include "domain/liquidation/ConLiquidacaoAnulRequisicao.hpp"
#include "framework/Connection.hpp"
#include "framework/RequestRef.hpp"
#include "server/core/AccessTypes.hpp"

// The procurement requisitions the liquidation annulments give back, on the caller's
// connection and transaction.
class TConLiquidacaoAnulRequisicaoDAO {
public:
    explicit TConLiquidacaoAnulRequisicaoDAO(IConnection& Aconnection)
        : FConnection(Aconnection) {}

    // The requisitions of the request's entity and exercise that the query's keys select
    // ("idAnulacao"), paged. nullptr when none.
    std::shared_ptr<TConLiquidacaoAnulRequisicaoArrayList> getConLiquidacaoAnulRequisicao(
        TRequestRef Req);
    // Writes the requisition, whatever the action, matching annulment number, liquidation
    // number, commitment, entity, exercise and requisition code (keys below 1 are null and match
    // null). A blank date is null; one that is none fails with "Data inválida '<text>'" before
    // anything runs. Sets id.
    TConLiquidacaoAnulRequisicao& AppendEditRecord(
        TConLiquidacaoAnulRequisicao& ALiquidacaoAnulRequisicao, TTipoAcaoGravar ATipoAcaoGravar);
    // Deletes the requisition with that ID and its items; true when it went.
    bool DeleteRecordById(int Aid);
    // Deletes the requisitions of the annulment with that ID and their items, so that they no
    // longer give their products back; true when one went.
    bool DeleteRecordByIdMaster(int Aid);

private:
    IConnection& FConnection;
};
