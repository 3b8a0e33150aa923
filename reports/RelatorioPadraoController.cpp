/*
 * Turns a report request into a filled FastReport and the name of the template that renders it.
 * Each tag registered at the end leads to a public print operation, which passes its file-local
 * part to TReportPrint::Run inside one error frame. The part gets a context of parameters, filter,
 * connection and report, asks TRelatorioPadraoDAO for opened datasets, adds them to the report and
 * returns the ".fr3" name. The bank statement needs more: its template, title and datasets depend
 * on the filter's options, and two of its datasets are queried again for the current account row.
 */
#include "reports/RelatorioPadraoController.hpp"

#include <exception>
#include <memory>
#include <string>

#include "framework/Ascii.hpp"
#include "reports/RelatorioPadraoDAO.hpp"
#include "reports/engine/FastReport.hpp"
#include "reports/engine/ReportOperations.hpp"
#include "reports/engine/ReportPrint.hpp"
#include "reports/engine/ReportValue.hpp"
#include "reports/engine/filterReportClass.hpp"
#include "server/core/ReportParams.hpp"

namespace RelatorioPadraoControllerDetail {

// Compares after trimming and with case, so " S" counts as "S" but "s" does not. A blank or
// unknown option simply fails the test.
bool Is(const std::string& AValue, const char* AText) { return TAscii::Trim(AValue) == AText; }

// Template is the file name the print part returns, Titulo the text shown through the report
// variable "rel". They are chosen together so that the title fits the layout.
struct TModelo {
    std::string Template;
    std::string Titulo;
};

// The bank statement's template and title by the tag and the filter's options.
TModelo ModeloExtratoBancario(int ATag, const TFilterReport& F) {
    const bool financeiro = Is(F.tipomovfinanc, "F");
    const bool paisagem = Is(F.RelPaisagem, "S");
    const bool porFonte = Is(F.separarfonterecursos, "S");
    // Tag 44 is settled first, so contabilizacao, landscape and mesmafolha have no influence on
    // its template or title.
    if (ATag == 44)
        return {porFonte ? "extrato_bancario_fonte.fr3" : "extrato_bancario.fr3",
                "Demonstrativo Bancário"};
    const std::string titulo = financeiro ? "Extrato Bancário - Financeiro"
                                          : "Extrato Bancário - Contábil";
    // Only "N" goes on to the layouts below, where source separation, mesmafolha and landscape
    // choose the file.
    if (!Is(F.contabilizacao, "N"))
        return {"extrato_bancario_cont.fr3", titulo};
    if (!porFonte) {
        // With mesmafolha "1" and landscape "S" the name becomes "extrato_bancario_paisagem.fr3";
        // with another mesmafolha it is "extrato_bancario2_paisagem.fr3".
        const std::string base = Is(F.mesmafolha, "1") ? "extrato_bancario" : "extrato_bancario2";
        return {base + (paisagem ? "_paisagem" : "") + ".fr3", titulo};
    }
    return {paisagem ? "extrato_bancario_fonte_paisagem.fr3" : "extrato_bancario_fonte.fr3",
            financeiro ? "Extrato Bancário por fonte de recursos - Financeiro"
                       : "Extrato Bancário por fonte de recursos - Contábil"};
}

std::string ExtratoBancario(TReportPrint::TContext& AContext) {
    TReportParams& params = AContext.Params;
    TFilterReport& f = AContext.Filter;
    IConnection& connection = AContext.Connection;
    TRelatorioPadraoDAO dao(connection);
    // Rewrites the bank and account limits inside the shared filter, so it has to run before the
    // two queries that read them.
    TRelatorioPadraoDAO::NormalizaLimites(params);
    const TModelo modelo = ModeloExtratoBancario(f.tag_relatorio, f);
    // Both queries are opened before anything is added to the report, so a filter value they
    // refuse raises while the report is still untouched.
    auto contas = dao.getExtratoBancarioReport(params);
    auto saldos = dao.getExtratoBancarioSaldoFonteReport(params);
    TLibFastReport& report = AContext.Report;
    // In this layout "ClntDS_Extrato_Bancario" is the main dataset; further down the same name is
    // a detail of the account list.
    if (!Is(f.contabilizacao, "N")) {
        report.AddDataSet("ClntDS_Extrato_Bancario", contas, true)
            .AddDataSet("cds_saldo_fonte", saldos, true)
            .addVariable("rel", TFieldValue(modelo.Titulo))
            .addVariable("QUEBRA_POR_DIA", TFieldValue(f.quebra_relatorio));
        return modelo.Template;
    }
    // The movements and investments follow the account row the report is on.
    const auto movimentos = [&connection, &params](IDataSet& ADetail, const IDataSetCursor& ARow) {
        // Builds its own DAO because the local one ends with this function, while the callback may
        // be called later. The connection and the parameters are held by reference and must live
        // until the report has run.
        ADetail.setSQL(TRelatorioPadraoDAO(connection).getExtratoBancarioMovimentacaoReport(params, ARow),
                       false);
    };
    const auto investimentos = [&connection, &params](IDataSet& ADetail,
                                                      const IDataSetCursor& ARow) {
        ADetail.setSQL(TRelatorioPadraoDAO(connection).getExtratoBancarioInvestimentoReport(params, ARow),
                       false);
    };
    // Both details name "CDS_Conta_Corrente" as their master, so the three uses of that name must
    // stay equal. The detail datasets start without a statement; the callbacks supply it for each
    // account row.
    report.AddDataSet("CDS_Conta_Corrente", contas, true)
        .AddDetailDataSet("ClntDS_Extrato_Bancario", connection.GetDataSet({}, false),
                          "CDS_Conta_Corrente", movimentos)
        .AddDataSet("cds_saldo_fonte", saldos, true)
        .AddDetailDataSet("cds_investimento", connection.GetDataSet({}, false),
                          "CDS_Conta_Corrente", investimentos)
        .addVariable("tipolanc", TFieldValue(f.tipomovfinanc))
        .addVariable("tipo_fontestn", TFieldValue(f.tipofonte))
        .addVariable("QUEBRA_POR_DIA", TFieldValue(f.quebra_relatorio))
        .addVariable("rel", TFieldValue(modelo.Titulo))
        .addVariable("MESMAFOLHA", TFieldValue(f.mesmafolha));
    return modelo.Template;
}

std::string ExtratoCaixa(TReportPrint::TContext& AContext) {
    AContext.Report.AddDataSet(
        "CDS_SelDatas", TRelatorioPadraoDAO(AContext.Connection).getExtratoCaixaReport(AContext.Params),
        true);
    // The same option also goes to the database procedure as a parameter, so rows and template
    // follow one choice.
    return Is(AContext.Filter.separarfonterecursos, "S") ? "Extrato_Caixa_Fonte.fr3"
                                                         : "Extrato_Caixa.fr3";
}

std::string InconsistenciaPCASP(TReportPrint::TContext& AContext) {
    AContext.Report.AddDataSet(
        "frxCds_Padrao",
        TRelatorioPadraoDAO(AContext.Connection).getRelInconsistenciaPCASPReport(AContext.Params),
        true);
    return "Rel_Inconsistencia_PCASP.fr3";
}

std::string DocumentoVIdozi(TReportPrint::TContext& AContext) {
    AContext.Report.AddDataSet(
        "frxCds_Padrao",
        TRelatorioPadraoDAO(AContext.Connection).getRelDocumentoVIdozi(AContext.Params), true);
    return "Relacao_viDozi.fr3";
}

// The frame of the four prints: any failure reaches the report job with its text.
void Print(TLibFastReport& objReport, TReportParams& AReportParams,
           const TReportPrint::TPart& APart) {
    // A TReportError passes through unchanged; other standard exceptions are turned into one that
    // carries their text. The specific handler stands first because handlers are tried in order.
    try {
        TReportPrint::Run(objReport, AReportParams, APart);
    } catch (const TReportError&) {
        throw;
    } catch (const std::exception& e) {
        throw TReportError(e.what());
    }
}

}  // namespace RelatorioPadraoControllerDetail

void TRelatorioPadraoController::doPrintExtratoBancario(TLibFastReport& objReport,
                                                        TReportParams& AReportParams) {
    using namespace RelatorioPadraoControllerDetail;
    Print(objReport, AReportParams, ExtratoBancario);
}

void TRelatorioPadraoController::doPrintExtratoCaixa(TLibFastReport& objReport,
                                                     TReportParams& AReportParams) {
    using namespace RelatorioPadraoControllerDetail;
    Print(objReport, AReportParams, ExtratoCaixa);
}

void TRelatorioPadraoController::doPrintInconsistenciaPCASP(TLibFastReport& objReport,
                                                            TReportParams& AReportParams) {
    using namespace RelatorioPadraoControllerDetail;
    Print(objReport, AReportParams, InconsistenciaPCASP);
}

void TRelatorioPadraoController::doPrintDocumentoVIdozi(TLibFastReport& objReport,
                                                        TReportParams& AReportParams) {
    using namespace RelatorioPadraoControllerDetail;
    Print(objReport, AReportParams, DocumentoVIdozi);
}

// Must run before a report with one of these tags is dispatched. Tags 4 and 44 share one
// operation, which tells them apart by the filter's tag_relatorio.
void TRelatorioPadraoController::RegisterReportOperations() {
    TReportOperations::Register(TPrintTags{4, 44}, doPrintExtratoBancario);
    TReportOperations::Register(TPrintTags{36}, doPrintExtratoCaixa);
    TReportOperations::Register(TPrintTags{283}, doPrintInconsistenciaPCASP);
    TReportOperations::Register(TPrintTags{428}, doPrintDocumentoVIdozi);
}
