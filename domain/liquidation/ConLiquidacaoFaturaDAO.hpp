#pragma once
#include <memory>

#include "domain/liquidation/ConLiquidacaoFatura.hpp"
#include "framework/Connection.hpp"
#include "framework/RequestRef.hpp"
#include "server/core/AccessTypes.hpp"

// The bills of the liquidations, on the caller's connection and transaction.
class TConLiquidacaoFaturaDAO {
public:
    explicit TConLiquidacaoFaturaDAO(IConnection& Aconnection) : FConnection(Aconnection) {}

    // The bills of every entity and exercise that the query's keys select ("idLiquidacao"),
    // with "Boleto" or "Fatura" in tipoDesc, paged. nullptr when none.
    std::shared_ptr<TConLiquidacaoFaturaArrayList> getLiquidacaoFatura(TRequestRef Req);
    // Writes the bill, matching liquidation, beneficiary (trimmed, 30 characters) and bar code,
    // whatever the action. Blank dates (the empty input mask too) are null; a date that is none
    // fails with "Data inválida '<text>'" before anything runs. Sets id.
    TConLiquidacaoFatura& AppendEditRecord(TConLiquidacaoFatura& ALiqFatura,
                                           TTipoAcaoGravar ATipoAcaoGravar);
    // Deletes the bill with that ID; true when it went.
    bool DeleteRecordById(int Aid);
    // Deletes every bill of the liquidation with that ID; true when one went.
    bool DeleteRecordByIdMaster(int Aid);

private:
    IConnection& FConnection;
};
