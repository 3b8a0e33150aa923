#pragma once

// The annulments of restos commitments, "api/v1/torvane/contabil/empenhorestos/anulacao": the
// list, the detail with its funding sources and contract lines, the balance that can still be
// cancelled, the save (validated against that balance; the annulment with its funding sources
// split into unprocessed and processed restos, the requisitions of the original commitment
// marked, its contract lines and items, and the posting under code 19, in one transaction) and
// the delete (after its checks, with its rows; the requisitions unmarked once no annulment of
// the commitment is left). An annulment is always filed under the request's entity and
// exercise.
class TConEmpenhoRestosAnulacaoController {
public:
    static void Registry();
    // The annulment note (report tag 21): the
    // master "CDS_Nota_Empenho", one row per annulment of the filter
    // (TConEmpenhoRestosAnulacaoDAO::getNotaEmpenhoRestosAnulacaoReport); for each, what the
    // annulments of its commitment took per funding source ("cds_fonte_rec") and the signatories
    // of its organ and unit ("frxDBAssinaturasNota", from DES_ORGUNID), on
    // "nota_empenho_restos_anulacao.fr3".
    static void RegisterReportOperations();
};
