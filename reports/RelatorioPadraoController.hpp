#pragma once

class TLibFastReport;
struct TReportParams;

// The standard statements that belong to no domain: the bank statement (report tags 4 and
// 44), the daily cash statement (36), the inconsistencies found by the PCASP book generation
// (283) and the documents sent for e-signature (428).
class TRelatorioPadraoController {
public:
    static void doPrintExtratoBancario(TLibFastReport& objReport, TReportParams& AReportParams);
    static void doPrintExtratoCaixa(TLibFastReport& objReport, TReportParams& AReportParams);
    static void doPrintInconsistenciaPCASP(TLibFastReport& objReport,
                                           TReportParams& AReportParams);
    static void doPrintDocumentoVIdozi(TLibFastReport& objReport, TReportParams& AReportParams);

    static void RegisterReportOperations();
};
