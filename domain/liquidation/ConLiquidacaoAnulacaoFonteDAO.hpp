#pragma once
#include <memory>

#include "domain/liquidation/ConLiquidacaoAnulacaoFonte.hpp"
#include "framework/Connection.hpp"
#include "framework/RequestRef.hpp"
#include "server/core/AccessTypes.hpp"

class TRequestContent;

// The funding sources of the liquidation annulments, on the caller's connection and
// transaction.
class TConLiquidacaoAnulacaoFonteDAO {
public:
    explicit TConLiquidacaoAnulacaoFonteDAO(IConnection& Aconnection) : FConnection(Aconnection) {}

    // The sources of the request's entity and exercise that the query's keys select
    // ("idLiquidacaoanul"), with the descriptions of source, split and national classification
    // (a source without those rows for its exercise and the installation's state is left out);
    // paged unless the path holds "/detalhe". nullptr when none.
    std::shared_ptr<TConLiquidacaoAnulacaoFontesList> getConLiquidacaoAnulacaoFontes(
        TRequestRef Req);
    // Writes the source, whatever the action, matching annulment number, liquidation number,
    // commitment, entity, exercise, use, source and split. From 2023 on the classification codes
    // are derived from use, source and split first (and kept in the model). Sets id.
    TConLiquidacaoAnulacaoFonte& AppendEditRecord(TConLiquidacaoAnulacaoFonte& AConLiquidacaoAnulacaoFonte,
                                                  TTipoAcaoGravar ATipoAcaoGravar,
                                                  TRequestContent& Req);
    // Deletes the sources of the annulment with that ID; true when one went.
    bool DeleteRecordById(int Aid);

private:
    IConnection& FConnection;
};
