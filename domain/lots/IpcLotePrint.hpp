#pragma once

class TLibFastReport;
struct TReportParams;

// The lot conference reports, printed by the report job: tag 264 the tax lots
// ("Rel_Conf_Lote_Vexor.fr3", detailed "Rel_Conf_Lote_Vexor_Anal.fr3"), 276 the commitments of
// payroll lots ("Rel_Conf_Lote_TYN.fr3"), 400 the appropriation shortfalls of the import check
// ("Rel_insconsitencia_saldo_DotacaoLotes.fr3") and 407 the annulled payroll commitments
// ("Rel_Anulacao_Lote_TYN.fr3"), each from the one dataset "frxCds_Padrao".
namespace TIpcLotePrint {

void doPrint(TLibFastReport& objReport, TReportParams& AReportParams);
// Registers doPrint as the print of its four tags 264, 276, 400 and 407.
void RegisterReportOperations();

}  // namespace TIpcLotePrint
