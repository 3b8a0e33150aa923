#include "domain/payments/ConPagamentoPrint.hpp"

#include <string>

#include "domain/commitments/ConEmpenhoPrint.hpp"
#include "domain/document_flow/NotePrint.hpp"
#include "domain/entities/ConConfiguracoesDAO.hpp"
#include "domain/liquidation/ConNotaFiscalDAO.hpp"
#include "domain/payments/ConPagamentoDAO.hpp"
#include "domain/payments/ValidaContrapartidaDespesaDAO.hpp"
#include "framework/Ascii.hpp"
#include "reports/engine/filterReportClass.hpp"

namespace ConPagamentoPrintDetail {

using TRow = TClientDataSet;
using TParams = TReportParams;

// A detail of the order's financial journal entry, read by TvalidaContrapartidaDespesaDAO.
TNotePrint::TDetail<TEmpRecords::TQuery> Counterpart(
    const char* AName,
    TEmpRecords::TQuery (TvalidaContrapartidaDespesaDAO::*ARead)(const TParams&, TRow&)) {
    return {AName, [ARead](IConnection& AConnection, TParams& AParams, TRow& ARow) {
                return (TvalidaContrapartidaDespesaDAO(AConnection).*ARead)(AParams, ARow);
            }};
}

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
    .Details = {Counterpart("cds_fonte_rec",
                            &TvalidaContrapartidaDespesaDAO::getDadosFonteRecReport),
                Counterpart("CDS_DadosFinanceiros",
                            &TvalidaContrapartidaDespesaDAO::getDadosFinanceiroReport),
                Counterpart("CDS_Consignacao",
                            &TvalidaContrapartidaDespesaDAO::getDadosConsignacaoReport),
                {"cds_nota_fiscal",
                 [](IConnection& AConnection, TParams& AParams, TRow& ARow) {
                     return TConNotaFiscalDAO(AConnection).getNotaPagamentoReport(AParams, ARow);
                 }},
                {"cds_referencia",
                 [](IConnection&, TParams& AParams, TRow& ARow) {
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
    TNotePrint::Register("TConPagamentoController.doPrint", ConPagamentoPrintDetail::kNote);
}
