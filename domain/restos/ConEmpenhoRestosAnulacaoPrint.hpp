#pragma once
#include <string>

#include "server/core/ReportParams.hpp"

class TLibFastReport;

// The print of the restos commitment annulment note (report tag 21), run by the report job
// under "TConEmpenhoRestosAnulacaoController.doPrint". The master "CDS_Nota_Empenho" holds one
// row per annulment of the filter (TConEmpenhoRestosAnulacaoDAO::getNotaEmpenhoRestosAnulacaoReport);
// for each, what the annulments of its commitment took per funding source ("cds_fonte_rec") and
// the signatories of its organ and unit ("frxDBAssinaturasNota", from DES_ORGUNID).
namespace TConEmpenhoRestosAnulacaoPrint {

std::string TemplateName();

void doPrint(TLibFastReport& objReport, TReportParams& AReportParams);

// Registers doPrint as "TConEmpenhoRestosAnulacaoController.doPrint" (tag 21).
void RegisterReportOperations();

}  // namespace TConEmpenhoRestosAnulacaoPrint
