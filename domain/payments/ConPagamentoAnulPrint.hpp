#pragma once

// The print of the payment-annulment note (report tag 152), run by the report job under
// (tag 152): the master "frxDB_Nota"
// (TConPagamentoAnulDAO::getNotaPagamentoAnulacaoReport), for each of its rows the annulled
// value per funding source "cds_fonte_rec", the accounting counterpart "frxDB_DadosFinanceiros"
// and the signatories of the row's organ and unit ("frxDBAssinaturasNota", from the row's
// DES_ORG_EQUIVALENCIA and DES_UNID_EQUIVALENCIA when it has them), on "nota_op_anulacao.fr3".
namespace TConPagamentoAnulPrint {

// Registers the print of its tag 152.
void RegisterReportOperations();

}  // namespace TConPagamentoAnulPrint
