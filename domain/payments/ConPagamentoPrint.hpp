#pragma once
#include <string>

#include "domain/commitments/CommitmentColumns.hpp"
#include "domain/document_flow/NotePrint.hpp"
#include "framework/DataSet.hpp"
#include "framework/EntryPoint.hpp"
#include "server/core/ReportParams.hpp"

// The print of the payment-order note (report tag 17) and of the payment receipt (tag 243), run
// by the report job for tags 17 and 243. The master "CDS_Nota_Empenho" holds
// one row per payment order of the filter (TConPagamentoDAO::getNotaPagamentoReport: the order
// range "op1" to "op2", the dates, organs, units, categories and commitments; a payment lot's
// print request names the lot's range). For each order: its funding sources ("cds_fonte_rec"),
// bank data ("CDS_DadosFinanceiros") and withholdings ("CDS_Consignacao") from its financial
// journal entry's counterpart (TvalidaContrapartidaDespesaDAO), the invoices of the liquidations
// it pays ("cds_nota_fiscal"), the extra-budget receipts it references ("cds_referencia") and
// the signatories of its organ and unit ("frxDBAssinaturasNota"). The variables
// "APRESENTA_HISTORICO" and "ABA_REFERENCIA" carry the filter's choices.
namespace TConPagamentoPrint {

// "cds_referencia" of the master's current row: the extra-budget receipts the order
// references. Bound by the revenue area, which owns those receipts.
inline TEntryPoint<TEmpRecords::TQuery(const TReportParams& Aparams, TClientDataSet& ARow)>
    ReferenciaPagamento{"A consulta das receitas extraorçamentárias referenciadas pela ordem"};

// The template of a print: tag 17 by the entity's "pagOrdem" (1: numbered orders), the filter's
// "tipoOp" and the installation's state (Mato Grosso do Sul or the others' files); any other tag
// the receipt "recibo_op.fr3".
std::string TemplateName(int ATag, int APagOrdem, int ATipoOp, bool AMatoGrossoDoSul);

// A detail of a payment note (or of its annulment's) that ARead of a TDAO on the print's
// connection gives for the master's current row.
template <class TDAO, class TParams>
TNotePrint::TDetail<TEmpRecords::TQuery> Detail(
    const char* AName, TEmpRecords::TQuery (TDAO::*ARead)(TParams&, TClientDataSet&)) {
    return {AName, [ARead](IConnection& AConnection, TReportParams& AParams, TClientDataSet& ARow) {
                return (TDAO(AConnection).*ARead)(AParams, ARow);
            }};
}

// Registers the print of its tags 17 and 243.
void RegisterReportOperations();

}  // namespace TConPagamentoPrint
