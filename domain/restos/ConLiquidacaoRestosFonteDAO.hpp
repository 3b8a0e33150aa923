#pragma once
#include <memory>

#include "domain/commitments/CommitmentColumns.hpp"
#include "domain/restos/ConLiquidacaoRestosFonte.hpp"
#include "framework/ClientData.hpp"
#include "framework/Connection.hpp"
#include "framework/RequestRef.hpp"
#include "server/core/AccessTypes.hpp"

struct TReportParams;

// The funding sources of the restos liquidations on the caller's connection: every statement
// runs inside the caller's transaction; none starts, commits or rolls back. Values are bound.
class TConLiquidacaoRestosFonteDAO {
public:
    explicit TConLiquidacaoRestosFonteDAO(IConnection& Aconnection) : FConnection(Aconnection) {}

    // The sources of the request's entity and exercise ("ConLiquidacaoRestosFontes") with the
    // names of the source, split and national classification, filtered and ordered by the
    // query's keys that are the source's JSON names (others are ignored); paged unless the path
    // holds "/detalhe". nullptr when none.
    std::shared_ptr<TConLiquidacaoRestosFontesList> getConLiquidacaoRestosFontes(TRequestRef Req);
    // Writes the source, whatever the action, matching liquidation, commitment, entity,
    // exercise, commitment year, use, source and split. From 2023 on the national classification
    // is derived from the use, source and split. Sets id.
    TConLiquidacaoRestosFonte& AppendEditRecord(
        TConLiquidacaoRestosFonte& AConLiquidacaoRestosFonte, TTipoAcaoGravar ATipoAcaoGravar);
    // Deletes every source of the restos liquidation with that ID; true when one went.
    bool DeleteRecordById(int Aid);
    // The liquidation note's funding-source dataset of the master row ARow (a restos
    // liquidation), with what its annulments gave back (DESCONTO).
    TEmpRecords::TQuery getFonteNotaLiquidacaoReport(const TReportParams& Aparams,
                                                     TClientDataSet& ARow);

private:
    IConnection& FConnection;
};
