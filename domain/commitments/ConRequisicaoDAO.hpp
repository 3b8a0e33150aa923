#pragma once
#include <memory>

#include "domain/commitments/CommitmentColumns.hpp"
#include "domain/commitments/ConRequisicao.hpp"
#include "framework/Connection.hpp"
#include "framework/RequestRef.hpp"
#include "server/core/AccessTypes.hpp"

struct TReportParams;

// The requisitions of the commitments, on the caller's connection and transaction.
class TConRequisicaoDAO {
public:
    explicit TConRequisicaoDAO(IConnection& Aconnection) : FConnection(Aconnection) {}

    // The requisitions of the request's entity and exercise, filtered by the query's keys
    // ("idEmpenho"), unpaged. nullptr when none.
    std::shared_ptr<TConRequisicaosList> getConRequisicao(TRequestRef Req);
    std::shared_ptr<TConRequisicaosList> getConRequisicao(TRequestRef Req,
                                                          const TQueryDict& AFilter);
    // Writes the requisition, matching commitment number, exercise, entity and requisition
    // code. A requisition stored under that natural key keeps its code; a new one without code
    // takes the table's next (a code taken meanwhile is never overwritten); a code given is
    // written. Sets codigo.
    TConRequisicao& AppendEditRecord(TConRequisicao& AConRequisicao, TTipoAcaoGravar ATipoAcaoGravar);
    // Deletes the requisition with that code and its items; true when it went.
    bool DeleteRecordById(int Aid);
    // Deletes the requisitions of the commitment with that ID and their items; true when one
    // went.
    bool DeleteRecordByEmpenho(int Aid);
    // Marks ('A') or unmarks (null) the requisitions of the commitment with that ID as
    // annulled; true when one was touched.
    bool AnulacaoByEmpenho(int AidEmpenho, bool bolAnul);
    // The requisitions printed on the note row ARow.
    TEmpRecords::TQuery getRequisicaoNotaEmpenhoReport(const TReportParams& Aparams, TClientDataSet& ARow);
    // The requisition items (grouped by description and unit) and contract items printed on
    // the note with items for the row ARow.
    TEmpRecords::TQuery getRequisicaoNotaEmpenhoReqReport(const TReportParams& Aparams,
                                                          TClientDataSet& ARow);

private:
    IConnection& FConnection;
};

// The item lines of the requisitions.
class TConRequisicaoItemDAO {
public:
    explicit TConRequisicaoItemDAO(IConnection& Aconnection) : FConnection(Aconnection) {}

    // The items of the request's entity and exercise's requisitions, with the line total
    // computed when none is stored (quantity times price less the discount, cut to cents when
    // the requisition says so, rounded otherwise), filtered by the query's keys
    // ("codRequisicao"), unpaged. nullptr when none.
    std::shared_ptr<TConRequisicaoItemsList> getConRequisicaoItem(TRequestRef Req);
    // The same, filtered by AFilter in place of the request's query.
    std::shared_ptr<TConRequisicaoItemsList> getConRequisicaoItem(TRequestRef Req,
                                                                  const TQueryDict& AFilter);
    // Writes the item under its requisition; tpPost without a line takes the requisition's
    // next line (one taken meanwhile is never overwritten). Texts are cut to their columns.
    // Sets linha and cod_requisicao.
    TConRequisicaoItem& AppendEditRecord(TConRequisicaoItem& AConRequisicaoItem,
                                         TTipoAcaoGravar ATipoAcaoGravar);

private:
    IConnection& FConnection;
};
