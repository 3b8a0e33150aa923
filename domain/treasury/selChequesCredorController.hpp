#pragma once

class TLibFastReport;
struct TReportParams;

// The cheques of a bank account under "api/v1/torvane/contabil/": "chequesCredor/:cocCodigo"
// (one row per cheque, creditor and printed mark, from the 1st of the month of the query's
// "dataFinal" to that date) and "chequesCredor/detalhe/:cocCodigo" (the same rows, unpaged, each
// with its bank postings). And the cheque print, report tag 350, in the model the entity's
// setting "modelo" names: 1 and 5 the cheque-printer service (with and without the bank's
// layout), 2 and 3 the raw printer layouts, 4 (and any type "CC") the report layout. A cheque of
// type "C" is marked printed once it printed.
class TselChequesCredorController {
public:
    static void Registry();
    static void doPrint(TLibFastReport& objReport, TReportParams& AReportParams);
    // Registers doPrint as the print of its tag 350.
    static void RegisterReportOperations();
};
