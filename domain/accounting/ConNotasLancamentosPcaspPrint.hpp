#pragma once

class TLibFastReport;
struct TReportParams;

// The printed PCASP journal note, run by the report job for tag 278: the notes of the report
// filter's number range ("nlanc1" to "nlanc2") and dates with their lines, as dataset
// "frxCds_Padrao" of "Rel_NotaLancamentoPCASP.fr3". The written file's path is left in
// AReportParams' response.
namespace TConNotasLancamentosPcaspPrint {

void doPrint(TLibFastReport& objReport, TReportParams& AReportParams);

// Registers the print of its tag 278.
void RegisterReportOperations();

}  // namespace TConNotasLancamentosPcaspPrint
