#pragma once
#include <initializer_list>
#include <utility>
#include <vector>

#include "domain/document_flow/ChildRows.hpp"
#include "domain/liquidation/ConNotaFiscal.hpp"
#include "framework/DataSet.hpp"

struct TReportParams;

// The invoices of the liquidations, on the caller's connection and transaction. An invoice owns
// its service invoices and their process rows: whatever deletes an invoice deletes them too, so
// no service invoice is left naming an invoice that is gone. The list gives the invoices of the
// request's entity and exercise with the label of their kind of document, filtered by the
// query's keys ("idLiquidacao", "empNEmpenho", "liqNumero", ...); paged unless the path holds
// "/detalhe".
extern const TChildRows::TTable kConNotaFiscalRows;

class TConNotaFiscalDAO : public TChildRows::TDAO<TConNotaFiscal> {
public:
    explicit TConNotaFiscalDAO(IConnection& Aconnection) : TDAO(Aconnection, kConNotaFiscalRows) {}

    auto getNotaFiscal(TRequestRef Req) { return List(Req); }
    auto getNotaFiscal(TRequestRef Req, const TQueryDict& AFilter) { return List(Req, AFilter); }
    // Writes the invoice and sets its id. An invoice that carries the id of a row of its own
    // liquidation (id_liquidacao) rewrites that row, so its ID stays what the annulments and
    // service invoices name; any other is matched on entity, exercise, commitment, liquidation
    // number, series and number, or inserted. USUARIO is the request's user.
    TConNotaFiscal& AppendEditRecord(TConNotaFiscal& AConNotaFiscal,
                                     TTipoAcaoGravar ATipoAcaoGravar, TRequestRef Req);
    // Deletes every invoice of the liquidation with that id; true when any went.
    bool DeleteRecordById(int Aid) { return DeleteRecordsNotCarried(Aid, {}); }
    // Deletes the invoices of the liquidation with that id whose ID is not among ACarriedIds
    // (the ids a save carries again); true when any went. The save calls it before writing the
    // invoices it received.
    bool DeleteRecordsNotCarried(int AidLiquidacao, const std::vector<int>& ACarriedIds);
    // Deletes the invoices numbered Aid of that exercise and entity; true when any went.
    bool DeleteRecordByNotaFiscal(int Aid, int AExeAno, int AEntCodigo);
    // The invoices of the liquidation note's current row. Raises "exercicio não informado." or
    // "entidade não informada." when the report's request lacks the header.
    TEmpRecords::TQuery getNotaLiquidacaoReport(const TReportParams& Aparams, TClientDataSet& ARow);
    // The invoices paid under the payment order of the payment note's current row (ordinary
    // and restos liquidations, and invoices recorded with a restos payment). Raises as
    // getNotaLiquidacaoReport.
    TEmpRecords::TQuery getNotaPagamentoReport(const TReportParams& Aparams, TClientDataSet& ARow);

private:
    // Deletes the invoices with the IDs of AIds and what they own; the number that went.
    int DeleteInvoices(const std::vector<int>& AIds);
    // The IDs of the invoices ACondition (on CON_NOTA_FISCAL N, AValues bound by name) selects.
    std::vector<int> InvoiceIds(const std::string& ACondition,
                                std::initializer_list<std::pair<const char*, TFieldValue>> AValues);
};
