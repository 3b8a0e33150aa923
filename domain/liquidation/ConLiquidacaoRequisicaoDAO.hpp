#pragma once
#include <memory>

#include "domain/liquidation/ConLiquidacaoRequisicao.hpp"
#include "framework/Connection.hpp"
#include "framework/RequestRef.hpp"
#include "server/core/AccessTypes.hpp"

// The procurement requisitions the liquidations consume, on the caller's connection and
// transaction.
class TConLiquidacaoRequisicaoDAO {
public:
    explicit TConLiquidacaoRequisicaoDAO(IConnection& Aconnection) : FConnection(Aconnection) {}

    // The requisitions of every entity and exercise that the query's keys select
    // ("idLiquidacao"), paged. nullptr when none.
    std::shared_ptr<TConLiquidacaoRequisicaoArrayList> getConLiquidacaoRequisicao(TRequestRef Req);
    // Writes the requisition, whatever the action, matching liquidation number, commitment,
    // entity, exercise, procurement process and requisition code (keys below 1 are null and
    // match null). A blank date (the empty input mask too) is null; one that is none fails with
    // "Data inválida '<text>'" before anything runs. Sets id.
    TConLiquidacaoRequisicao& AppendEditRecord(TConLiquidacaoRequisicao& ALiquidacaoRequisicao,
                                               TTipoAcaoGravar ATipoAcaoGravar);
    // Deletes the requisition with that ID and its items; true when it went.
    bool DeleteRecordById(int Aid);
    // Deletes the requisitions of the liquidation with that ID and their items; true when one
    // went.
    bool DeleteRecordByIdMaster(int Aid);
    // The product balance of commitment AEmpenho of entity AEntCodigo in exercise AExeAno, open:
    // one row per product (CDPRODUTO, SALDO): its contract items, less their annulments, less
    // the requisition items of the stored liquidations (LIQ_NUMERO above 0), plus those of the
    // stored annulments (LANU_CODIGO above 0).
    std::shared_ptr<IDataSet> getProdutoSaldo(int AEmpenho, int AEntCodigo, int AExeAno);

private:
    IConnection& FConnection;
};
