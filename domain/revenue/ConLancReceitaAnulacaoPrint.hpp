#pragma once
#include <string>

#include "server/core/ReportParams.hpp"

class TLibFastReport;

// The printed note of revenue annulments (report tag 156), run by the report job under
// (tag 156): the rows of SP_NOTAANULRECEITA for the filter's
// annulment numbers ("ranuCodigo1"-"ranuCodigo2") as the main dataset "Cds_Nota_Anul_Receita",
// on "Nota_Anulacao_Receita.fr3".
namespace TConLancReceitaAnulacaoPrint {

void doPrint(TLibFastReport& objReport, TReportParams& AReportParams);

// Registers doPrint as the print of its tag 156.
void RegisterReportOperations();

}  // namespace TConLancReceitaAnulacaoPrint
