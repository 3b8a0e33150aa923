#pragma once
#include <memory>

#include "domain/restos/ConLiquidacaoResAnulFonte.hpp"
#include "framework/Connection.hpp"
#include "framework/RequestRef.hpp"
#include "server/core/AccessTypes.hpp"

// The funding sources of the restos liquidation annulments, on the caller's connection and
// transaction. Values are bound.
class TConLiquidacaoResAnulFonteDAO {
public:
    explicit TConLiquidacaoResAnulFonteDAO(IConnection& Aconnection) : FConnection(Aconnection) {}

    // The sources of the request's entity and exercise ("ConLiquidacaoResAnulFontes") with the
    // names of the source, split and national classification where those exist, filtered by the
    // query's keys ("idLiquidacaoanul"); paged unless the path holds "/detalhe". nullptr when
    // none.
    std::shared_ptr<TConLiquidacaoResAnulFontesList> getConLiquidacaoResAnulFontes(TRequestRef Req);
    // Writes the source, whatever the action, matching the annulment's number, liquidation,
    // commitment, entity, exercise and commitment year and the source's use, code and split.
    // From 2023 on the national classification is derived from the use, source and split.
    // Sets id.
    TConLiquidacaoResAnulFonte& AppendEditRecord(
        TConLiquidacaoResAnulFonte& AConLiquidacaoResAnulFonte, TTipoAcaoGravar ATipoAcaoGravar);
    // Deletes every source of the annulment with that ID; true when one went.
    bool DeleteRecordById(int Aid);

private:
    IConnection& FConnection;
};
