#pragma once

class TLibFastReport;
struct TReportParams;

// The accountability of advertising payments,
// "api/v1/torvane/contabil/prestacaoContasPublicidade/": the list of the payments that have
// one, the detail (one row per document), the search of the payments still without one, the
// save of all document rows of one payment (validated, every failing rule answered at once;
// the payment's stored rows deleted and the received ones written, in one transaction) and
// the delete of a payment's accountability. Nothing is posted to the books. The
// accountability report is report tag 355.
class TConPrestContasPublicidadeController {
public:
    static void Registry();

    // The report of tag 355: the document rows with their payments (dataset "frxCds_Padrao")
    // on "Rel_PrestacaoContasPublicidade.fr3"; the written file's path goes into the response.
    static void doPrint(TLibFastReport& objReport, TReportParams& AReportParams);

    // Registers doPrint as the print of its tag 355.
    static void RegisterReportOperations();
};
