#pragma once

class TLibFastReport;
struct TReportParams;

// The EFD-Reinf reports, printed by the report job from the one dataset "frxCds_Padrao" of
// TReportEventosReinfDAO: tag 404 the invoices with INSS withheld for REINF
// ("Rel_LiquidacaoREINF.fr3"), 405 the invoices of rural acquisitions
// ("Rel_LiquidacaoRURAL.fr3"), 411 the R-4010 and R-4020 events with their payments
// ("Rel_EventosReinf4000.fr3", the report an R-4000 assessment asks for) and 412 the period's
// payments with withholding ("Rel_EvtReinfPagamentos4000.fr3").
class TReportEventosReinfController {
public:
    // The filter bound from the print body, the tag's rows, its template brought up to date
    // and printed; the written file in AReportParams.response. Every failure leaves as a
    // report failure with its own message, for the print protocol.
    static void doPrint(TLibFastReport& objReport, TReportParams& AReportParams);
    // Registers doPrint as the print of its four tags 404, 405, 411 and 412.
    static void RegisterReportOperations();
};
