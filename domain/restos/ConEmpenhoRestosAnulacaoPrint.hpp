#pragma once

// The print of the restos commitment annulment note (report tag 21), run by the report job
// under "TConEmpenhoRestosAnulacaoController.doPrint". The master "CDS_Nota_Empenho" holds one
// row per annulment of the filter
// (TConEmpenhoRestosAnulacaoDAO::getNotaEmpenhoRestosAnulacaoReport); for each, what the annulments
// of its commitment took per funding source ("cds_fonte_rec") and the signatories of its organ and
// unit ("frxDBAssinaturasNota", from DES_ORGUNID), on "nota_empenho_restos_anulacao.fr3".
namespace TConEmpenhoRestosAnulacaoPrint {

// Registers the print as "TConEmpenhoRestosAnulacaoController.doPrint" (tag 21).
void RegisterReportOperations();

}  // namespace TConEmpenhoRestosAnulacaoPrint
