#pragma once

// The print of the liquidation note (report tag 47), run by the report job under
// (tag 47). The master "CDS_Nota_Empenho" is the customers' procedure
// CON_NOTA_LIQUIDACAO, which gives the liquidations of the exercise and those of restos a pagar
// of the range; its details, each the statement of the liquidation being printed: "CDS_FISCAL",
// "CDS_Consignacao", "cds_fonte_rec", "CdsCON_Adiantamento", "CdsCon_Bilhete",
// "xCdsCon_Diaria", "CdsConFolha", "CdsCon_Recibo", "CdsCon_Recisao", "frxDBRequisicoes",
// "CdsCon_Nota_Fiscal", and the signatories of the liquidation's organ and unit
// ("frxDBAssinaturasNota"). A liquidation of restos a pagar (LIQ_TIPO "Liquidação de Restos a
// Pagar" with a year other than the exercise) takes its sources, requisitions and invoices from
// the restos tables. Every statement requires the stored request's headers "exercicio" and
// "entidade" ("exercicio não informado.", "entidade não informada."); every value reaches them
// bound.
namespace TConLiquidacaoPrint {

// Registers the print of its tag 47.
void RegisterReportOperations();

}  // namespace TConLiquidacaoPrint
