#include "domain/restos/ConEmpenhoRestosPrint.hpp"

#include "domain/commitments/CommitmentColumns.hpp"
#include "domain/commitments/ConEmpenhoPrint.hpp"
#include "domain/document_flow/NotePrint.hpp"
#include "domain/restos/ConEmpenhoRestosDAO.hpp"
#include "domain/restos/ConEmpenhoRestosFonteDAO.hpp"

namespace ConEmpenhoRestosPrintDetail {

const TNotePrint::TNote<TEmpRecords::TQuery> kNote{
    .Master = "frxDBD_Nota",
    .Notes =
        [](TReportPrint::TContext& AContext) {
            return TConEmpenhoRestosDAO(AContext.Connection)
                .getNotaEmpenhoRestosReport(AContext.Params);
        },
    .Details = {{"cds_fonte_rec",
                 [](IConnection& AConnection, TReportParams& AParams, TClientDataSet& ARow) {
                     return TConEmpenhoRestosFonteDAO(AConnection)
                         .getFonteNotaRestosEmpenhoReport(AParams, ARow);
                 }}},
    .Sign = TConEmpenhoPrint::AddAssinaturasNota,
    // Each note is signed by the signatories of its organ and unit, when it names both.
    .AfterScroll =
        [](TReportParams& AParams, const IDataSetCursor& ANote) {
            const auto orgao = TNotePrint::Column(ANote, "DES_ORG_EQUIVALENCIA");
            const auto unidade = TNotePrint::Column(ANote, "DES_UNID_EQUIVALENCIA");
            if (orgao && unidade) {
                AParams.org_orgao = *orgao;
                AParams.org_uni = *unidade;
            }
        },
    .Template = [](TReportPrint::TContext&) -> std::string {
        return TLibFunctions::getVersaoEstado() == "MT" ? "Nota_Empenho_Restos_MT.fr3"
                                                        : "nota_empenho_restos.fr3";
    }};

}  // namespace ConEmpenhoRestosPrintDetail

void TConEmpenhoRestosPrint::RegisterReportOperations() {
    TNotePrint::Register("TConEmpenhoRestosController.doPrint", ConEmpenhoRestosPrintDetail::kNote);
}
