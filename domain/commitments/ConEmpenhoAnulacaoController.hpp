#pragma once

class TLibFastReport;
struct TReportParams;

// The annulments of commitments, "api/v1/torvane/contabil/empenho/anulacao/": the list, the
// detail with its children, the edit and contract-items checks, the source and contract-line
// lists, the save (validated; the annulment, its sources, contract lines and items in one
// transaction, the contract lines told to the procurement server and the posting queued with
// code 12 inside it; the e-Sfinge send started after the commit) and the deletes. Tag 20
// prints the annulment note.
class TConEmpenhoAnulacaoController {
public:
    static void Registry();

    // Tag 20, "nota_empenho_anulacao.fr3": dataset "CDS_Nota_Empenho" (the notes) and
    // "cds_fonte_rec" (the current note's funding sources).
    static void doPrint(TLibFastReport& objReport, TReportParams& AReportParams);
    // Registers doPrint as the print of its tag 20.
    static void RegisterReportOperations();
};
