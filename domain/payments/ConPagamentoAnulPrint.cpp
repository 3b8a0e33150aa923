/*
 * Describes the payment-annulment note as one constant and registers it for printing. The master
 * query supplies the note rows; for each, the scroll step first puts the row's organ and unit into
 * the shared report parameters, and the signatures and detail queries then work from that row. The
 * DAOs hold no state between these steps: what passes from one to the next travels in the
 * parameters and the current row.
 */
#include "domain/payments/ConPagamentoAnulPrint.hpp"

#include "domain/commitments/CommitmentColumns.hpp"
#include "domain/commitments/ConEmpenhoPrint.hpp"
#include "domain/payments/ConPagamentoAnulDAO.hpp"
#include "domain/payments/ConPagamentoAnulFonteDAO.hpp"
#include "domain/payments/ConPagamentoPrint.hpp"
#include "domain/payments/ValidaContrapartidaDespesaDAO.hpp"

namespace ConPagamentoAnulPrintDetail {

using TConPagamentoPrint::Detail;

const TNotePrint::TNote<TEmpRecords::TQuery> kNote{
    .Master = "frxDB_Nota",
    .Notes =
        [](TReportPrint::TContext& AContext) {
            return TConPagamentoAnulDAO(AContext.Connection)
                .getNotaPagamentoAnulacaoReport(AContext.Params);
        },
    .Details = {Detail("cds_fonte_rec", &TConPagamentoAnulFonteDAO::getConPagamentoAnulFonteReport),
                Detail("frxDB_DadosFinanceiros",
                       &TvalidaContrapartidaDespesaDAO::getValidaContrapartidaDespesaReport)},
    .Sign = TConEmpenhoPrint::AddAssinaturasNota,
    // Each note row is signed by the signatories of its organ and unit, when it names them;
    // the details of the row are read lazily, after it.
    .AfterScroll =
        [](TReportParams& AParams, const IDataSetCursor& ANote) {
            // Organ and unit are tested separately, so a row that names only its organ changes
            // org_orgao and leaves org_uni as it stands.
            if (const auto orgao = TNotePrint::Column(ANote, "DES_ORG_EQUIVALENCIA"))
                AParams.org_orgao = *orgao;
            if (const auto unidade = TNotePrint::Column(ANote, "DES_UNID_EQUIVALENCIA"))
                AParams.org_uni = *unidade;
        },
    .Template = [](TReportPrint::TContext&) -> std::string { return "nota_op_anulacao.fr3"; }};

}  // namespace ConPagamentoAnulPrintDetail

void TConPagamentoAnulPrint::RegisterReportOperations() {
    TNotePrint::Register(TPrintTags{152}, ConPagamentoAnulPrintDetail::kNote);
}
