#pragma once

// The print of the note of a liquidation annulment (report tag 151), run by the report job under
// (tag 151): the master "CDS_Nota_Empenho" (read by the
// print's Notes), its funding sources "cds_fonte_rec" and the signatories of each annulment's
// organ and unit ("frxDBAssinaturasNota", from the row's DES_ORGUNID "02.001" when it has one),
// on "liquidacao_anulacao.fr3", or "liquidacao_restos_anulacao.fr3" for a restos commitment
// year.
// The filter's empAno is the year of the restos commitment of the annulled liquidation; 0 or the
// filter's default 1950 is an annulment of the exercise. It requires the stored request's
// headers "exercicio" and "entidade" ("exercicio não informado.", "entidade não informada.");
// every value reaches the statements bound.
namespace TConLiquidacaoAnulacaoPrint {

// Registers the print of its tag 151.
void RegisterReportOperations();

}  // namespace TConLiquidacaoAnulacaoPrint
