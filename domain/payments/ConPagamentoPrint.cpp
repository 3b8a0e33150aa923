#include "domain/payments/ConPagamentoPrint.hpp"

#include <exception>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "domain/commitments/ConEmpenhoPrint.hpp"
#include "domain/entities/ConConfiguracoesDAO.hpp"
#include "domain/liquidation/ConNotaFiscalDAO.hpp"
#include "domain/payments/ConPagamentoDAO.hpp"
#include "domain/payments/ValidaContrapartidaDespesaDAO.hpp"
#include "framework/Ascii.hpp"
#include "framework/ClientData.hpp"
#include "reports/engine/FastReport.hpp"
#include "reports/engine/ReportOperations.hpp"
#include "reports/engine/ReportPrint.hpp"
#include "reports/engine/ReportValue.hpp"
#include "reports/engine/filterReportClass.hpp"

namespace ConPagamentoPrintDetail {

constexpr const char* kMaster = "CDS_Nota_Empenho";

// The master's current row as a dataset of one row, the form the detail statements read.
TClientDataSet CurrentRow(const IDataSetCursor& ANote) {
    TClientDataSet row;
    row.SetFieldDefs(ANote.FieldDefs());
    if (ANote.Eof())
        return row;
    std::vector<TFieldValue> values;
    for (int i = 0; i < ANote.FieldCount(); ++i) values.push_back(ANote.Value(i));
    row.Append(std::move(values));
    return row;
}

using TDetailQuery = std::function<TEmpRecords::TQuery(TReportParams&, TClientDataSet&)>;

// A detail of the orders, given the statement of the order's row each time it moves.
void AddDetail(TReportPrint::TContext& AContext, const char* AName, TDetailQuery AQuery) {
    TReportParams& params = AContext.Params;
    AContext.Report.AddDetailDataSet(
        AName, AContext.Connection.GetDataSet({}, false), kMaster,
        [&params, AQuery = std::move(AQuery)](IDataSet& ADetail, const IDataSetCursor& ANote) {
            TClientDataSet row = CurrentRow(ANote);
            const TEmpRecords::TQuery query = AQuery(params, row);
            ADetail.clearParameters();
            ADetail.setSQL(query.Sql, false);
            query.Values.BindTo(ADetail);
        });
}

// Each time an order becomes current: its organ and unit of equivalence, when the row gives
// them, are the ones whose signatories sign it; a row without them keeps the previous ones.
void doAfterScrollNota(TReportParams& AParams, const IDataSetCursor& ANote) {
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
}

std::string Nota(TReportPrint::TContext& AContext) {
    IConnection& connection = AContext.Connection;
    TReportParams& params = AContext.Params;
    TFilterReport& filter = AContext.Filter;
    // The entity's own setting decides whether the orders print numbered.
    if (params.request) {
        if (const auto settings =
                TConConfiguracoesDAO(connection).getconfiguracao(params.request.get()))
            filter.pag_ordem = settings->Fpag_ordem;
    }
    auto notes = TConPagamentoDAO(connection).getNotaPagamentoReport(params);
    AContext.Report.AddDataSet(kMaster, notes, true);

    using TRow = TClientDataSet;
    using TParams = TReportParams;
    IConnection* db = &connection;
    AddDetail(AContext, "cds_fonte_rec", [db](TParams& AParams, TRow& ARow) {
        return TvalidaContrapartidaDespesaDAO(*db).getDadosFonteRecReport(AParams, ARow);
    });
    AddDetail(AContext, "CDS_DadosFinanceiros", [db](TParams& AParams, TRow& ARow) {
        return TvalidaContrapartidaDespesaDAO(*db).getDadosFinanceiroReport(AParams, ARow);
    });
    AddDetail(AContext, "CDS_Consignacao", [db](TParams& AParams, TRow& ARow) {
        return TvalidaContrapartidaDespesaDAO(*db).getDadosConsignacaoReport(AParams, ARow);
    });
    AddDetail(AContext, "cds_nota_fiscal", [db](TParams& AParams, TRow& ARow) {
        return TConNotaFiscalDAO(*db).getNotaPagamentoReport(AParams, ARow);
    });
    AddDetail(AContext, "cds_referencia", [](TParams& AParams, TRow& ARow) {
        return TConPagamentoPrint::ReferenciaPagamento(AParams, ARow);
    });
    TConEmpenhoPrint::AddAssinaturasNota(AContext, kMaster);
    AContext.Report.AfterScroll(
        kMaster, [&params](const IDataSetCursor& ANote) { doAfterScrollNota(params, ANote); });
    AContext.Report.addVariable("APRESENTA_HISTORICO", TFieldValue(filter.apresenta_historico))
        .addVariable("ABA_REFERENCIA", TFieldValue(filter.aba_referencia));
    return TConPagamentoPrint::TemplateName(filter.tag_relatorio, filter.pag_ordem, filter.tipo_op,
                                            TLibFunctions::getVersaoEstado() == "MS");
}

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

void TConPagamentoPrint::doPrint(TLibFastReport& objReport, TReportParams& AReportParams) {
    try {
        TReportPrint::Run(objReport, AReportParams, ConPagamentoPrintDetail::Nota);
    } catch (const TReportError&) {
        throw;
    } catch (const std::exception& e) {
        throw TReportError(e.what());
    }
}

void TConPagamentoPrint::RegisterReportOperations() {
    TReportOperations::Register("TConPagamentoController.doPrint", doPrint);
}
