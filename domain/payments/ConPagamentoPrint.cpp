#include "domain/payments/ConPagamentoPrint.hpp"

#include <string>

#include "domain/commitments/ConEmpenhoPrint.hpp"
#include "domain/entities/ConConfiguracoesDAO.hpp"
#include "domain/liquidation/ConNotaFiscalDAO.hpp"
#include "domain/payments/ConPagamentoDAO.hpp"
#include "domain/payments/ValidaContrapartidaDespesaDAO.hpp"
#include "framework/Ascii.hpp"
#include "reports/engine/filterReportClass.hpp"

namespace ConPagamentoPrintDetail {

using TConPagamentoPrint::Detail;

const TNotePrint::TNote<TEmpRecords::TQuery> kNote{
    .Master = "CDS_Nota_Empenho",
    .Notes =
        [](TReportPrint::TContext& AContext) {
            // The entity's own setting decides whether the orders print numbered.
            if (AContext.Params.request) {
                if (const auto settings = TConConfiguracoesDAO(AContext.Connection)
                                              .getconfiguracao(AContext.Params.request.get()))
                    AContext.Filter.pag_ordem = settings->Fpag_ordem;
            }
            return TConPagamentoDAO(AContext.Connection).getNotaPagamentoReport(AContext.Params);
        },
    .Details = {Detail("cds_fonte_rec", &TvalidaContrapartidaDespesaDAO::getDadosFonteRecReport),
                Detail("CDS_DadosFinanceiros",
                       &TvalidaContrapartidaDespesaDAO::getDadosFinanceiroReport),
                Detail("CDS_Consignacao",
                       &TvalidaContrapartidaDespesaDAO::getDadosConsignacaoReport),
                Detail("cds_nota_fiscal", &TConNotaFiscalDAO::getNotaPagamentoReport),
                {"cds_referencia",
                 [](IConnection&, TReportParams& AParams, TClientDataSet& ARow) {
                     return TConPagamentoPrint::ReferenciaPagamento(AParams, ARow);
                 }}},
    .Sign = TConEmpenhoPrint::AddAssinaturasNota,
    // Each time an order becomes current: its organ and unit of equivalence, when the row gives
    // them, are the ones whose signatories sign it; a row without them keeps the previous ones.
    .AfterScroll =
        [](TReportParams& AParams, const IDataSetCursor& ANote) {
            const auto take = [&ANote](const char* AColumn, std::string& ATarget) {
                const int index = ANote.FieldIndex(AColumn);
                if (index < 0)
                    return;
                const TFieldValue value = ANote.Value(index);
                if (!value.IsNull())
                    ATarget = TAscii::Trim(value.AsString());
            };
            take("DES_ORG_EQUIVALENCIA", AParams.org_orgao);
            take("DES_UNID_EQUIVALENCIA", AParams.org_uni);
        },
    .Template =
        [](TReportPrint::TContext& AContext) {
            TFilterReport& filter = AContext.Filter;
            AContext.Report
                .addVariable("APRESENTA_HISTORICO", TFieldValue(filter.apresenta_historico))
                .addVariable("ABA_REFERENCIA", TFieldValue(filter.aba_referencia));
            return TConPagamentoPrint::TemplateName(filter.tag_relatorio, filter.pag_ordem,
                                                    filter.tipo_op,
                                                    TLibFunctions::getVersaoEstado() == "MS");
        }};

}  // namespace ConPagamentoPrintDetail

std::string TConPagamentoPrint::TemplateName(int ATag, int APagOrdem, int ATipoOp,
                                             bool AMatoGrossoDoSul) {
    if (ATag != 17)
        return "recibo_op.fr3";
    std::string name;
    if (APagOrdem == 1)
        name = ATipoOp == 1 ? (AMatoGrossoDoSul ? "nota_op2" : "nota_op2Mt")
                            : (AMatoGrossoDoSul ? "nota_op" : "nota_opMT");
    else if (ATipoOp == 0 || ATipoOp == 2)
        name = AMatoGrossoDoSul ? "nota_op_sem_numero" : "nota_op_sem_numeroMT";
    else
        name = AMatoGrossoDoSul ? "nota_op_sem_numero2" : "nota_op_sem_numero2MT";
    return name + ".fr3";
}

void TConPagamentoPrint::RegisterReportOperations() {
    TNotePrint::Register(TPrintTags{17, 243}, ConPagamentoPrintDetail::kNote);
}
