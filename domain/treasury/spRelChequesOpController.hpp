#pragma once

class TLibFastReport;
struct TReportParams;

// The payment orders one cheque of a bank account pays: GET
// "api/v1/torvane/contabil/relchequesop/:cocCodigo/:numeroCheque" (the cheque number is the
// query's "numero_cheque", the first date its "dataInicial"), and their cover sheet, report tag
// 226 ("Rel_Cheque_OP.fr3", dataset "frxCds_Padrao").
class TspRelChequesOpController {
public:
    static void Registry();
    static void doPrint(TLibFastReport& objReport, TReportParams& AReportParams);
    // Registers doPrint as the print of its tag 226.
    static void RegisterReportOperations();
};
