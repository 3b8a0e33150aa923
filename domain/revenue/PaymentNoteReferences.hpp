#pragma once
#include "domain/commitments/CommitmentColumns.hpp"
#include "framework/DataSet.hpp"

struct TReportParams;

// The extra-budget receipts a payment order references, as the payment-order note prints them
// ("cds_referencia"): the links of CON_LANC_MOV_EXTRA_VINC of the exercise and the row's
// entity (ENT_CODIGO) whose extra-budget payment is the row's NUMERO_OP, with the receipt's
// number, order, history, what it has left (value less annulled less used) and the linked
// value. Only when the filter's "abaReferencia" is "S"; otherwise no link matches. Needs the
// stored request's headers "exercicio" and "entidade".
namespace TPaymentNoteReferences {

TEmpRecords::TQuery getReferenciaPagamentoReport(const TReportParams& Aparams,
                                                 TClientDataSet& ARow);

}  // namespace TPaymentNoteReferences
