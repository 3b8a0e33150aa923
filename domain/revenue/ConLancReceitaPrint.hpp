#pragma once

#include "server/core/ReportParams.hpp"

class TLibFastReport;

// The print of the revenue collection document, DAM (report tag 42), run by the report job
// for tag 42. The master "frxDBDAM" holds the documents of the
// filter (TConLancReceitaDAO::getRelDamReceitaReport); for each one its financial rows
// ("frxDBDadosFinanceiros": bank, agency and account of the counterpart) and the signatory
// whose term covers its date ("frxDBDamAssinatura"); the variable "ASSIN" says whether the
// current document has one, "NumDAMPaginas" is 3. "tipoRec" "O" prints
// "Rel_DAM_Orcamentaria.fr3", any other kind "DAM2.fr3".
namespace TConLancReceitaPrint {

void doPrint(TLibFastReport& objReport, TReportParams& AReportParams);

// Registers doPrint as the print of its tag 42.
void RegisterReportOperations();

}  // namespace TConLancReceitaPrint
