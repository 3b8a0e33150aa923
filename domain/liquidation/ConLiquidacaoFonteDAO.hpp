#pragma once
#include <memory>

#include "domain/liquidation/ConLiquidacaoFonte.hpp"
#include "framework/Connection.hpp"
#include "framework/RequestRef.hpp"
#include "server/core/AccessTypes.hpp"

// The funding sources of the liquidations, on the caller's connection and transaction.
class TConLiquidacaoFonteDAO {
public:
    explicit TConLiquidacaoFonteDAO(IConnection& Aconnection) : FConnection(Aconnection) {}

    // The sources of the request's entity and exercise with the descriptions of source, split
    // and national classification, filtered by the query's keys (JSON names: "idLiquidacao",
    // "empNEmpenho", "liqNumero", ...); paged unless the path holds "/detalhe". A source whose
    // code or split has no registry row for the exercise and state is left out. nullptr when
    // none.
    std::shared_ptr<TConLiquidacaoFontesList> getConLiquidacaoFontes(TRequestRef Req);
    // Writes the source, matching the liquidation's number, commitment, entity and exercise
    // with use identifier, source and split. The action is decided here, not by
    // ATipoAcaoGravar: ANULADO and PAGO are written as 0.00 only while the liquidation has no
    // source row yet. From 2023 on the model's DRGRP, DRESP and DESTREC codes are first
    // rewritten from use identifier, source and split. Sets id.
    TConLiquidacaoFonte& AppendEditRecord(TConLiquidacaoFonte& AConLiquidacaoFonte,
                                          TTipoAcaoGravar ATipoAcaoGravar);
    // Deletes the source row with that id; true when it went.
    bool DeleteRecordById(int Aid);
    // Deletes every source of the liquidation with that id; true when any went.
    bool DeleteRecordByIdLiquidacao(int Aid);

private:
    IConnection& FConnection;
};
