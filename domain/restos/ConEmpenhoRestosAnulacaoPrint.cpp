#include "domain/restos/ConEmpenhoRestosAnulacaoPrint.hpp"

#include "domain/commitments/CommitmentColumns.hpp"
#include "domain/commitments/ConEmpenhoPrint.hpp"
#include "domain/document_flow/NotePrint.hpp"
#include "domain/restos/ConEmpenhoRestosAnulacaoDAO.hpp"
#include "domain/restos/ConEmpenhoRestosAnulacaoFonDAO.hpp"

namespace ConEmpenhoRestosAnulacaoPrintDetail {

const TNotePrint::TNote<TEmpRecords::TQuery> kNote{
    .Master = "CDS_Nota_Empenho",
    .Notes =
        [](TReportPrint::TContext& AContext) {
            return TConEmpenhoRestosAnulacaoDAO(AContext.Connection)
                .getNotaEmpenhoRestosAnulacaoReport(AContext.Params);
        },
    .Details = {{"cds_fonte_rec",
                 [](IConnection& AConnection, TReportParams& AParams, TClientDataSet& ARow) {
                     return TConEmpenhoRestosAnulacaoFonDAO(AConnection)
                         .getFonteNotaEmpenhoAnulReport(AParams, ARow);
                 }}},
    .Sign = TConEmpenhoPrint::AddAssinaturasNota,
    .AfterScroll = TNotePrint::OrganAndUnitOfOrgUnid,
    .Template = [](TReportPrint::TContext&) -> std::string {
        return "nota_empenho_restos_anulacao.fr3";
    }};

}  // namespace ConEmpenhoRestosAnulacaoPrintDetail

void TConEmpenhoRestosAnulacaoPrint::RegisterReportOperations() {
    TNotePrint::Register("TConEmpenhoRestosAnulacaoController.doPrint",
                         ConEmpenhoRestosAnulacaoPrintDetail::kNote);
}
