/*
 * Builds the two balance prints as parts of the report engine. A registered tag leads to doPrint
 * or doPrintExtrato, and both pass through Run, which hands the engine a function that adds
 * datasets and returns the template's name. The receipt loads its quotations once and picks the
 * matching ones again whenever its current row changes. The statement instead queries its detail
 * again for the master's row. Both callbacks keep references to the report, the parameters or the
 * connection, so these must outlive the printing.
 */
#include "domain/budget/ConSaldoBloqueadoPrint.hpp"

#include <exception>
#include <memory>
#include <string>

#include "domain/budget/ConSaldoBloqueadoReportDAO.hpp"
#include "domain/budget/IntegrationCalls.hpp"
#include "framework/Ascii.hpp"
#include "framework/Logs.hpp"
#include "reports/engine/FastReport.hpp"
#include "reports/engine/ReportOperations.hpp"
#include "reports/engine/ReportPrint.hpp"
#include "reports/engine/ReportValue.hpp"
#include "reports/engine/filterReportClass.hpp"
#include "server/core/KvDadosCompetencia.hpp"
#include "server/core/RequestContent.hpp"

namespace ConSaldoBloqueadoPrintDetail {

// A quotation code as a whole number; 0 when it is null or not a number.
int64_t Code(const TFieldValue& AValue) {
    try {
        return AValue.IsNull() ? 0 : AValue.AsInteger();
    } catch (const std::exception&) {
        return 0;
    }
}

// The quotations the receipt shows for its current row: those of the row's CDCOTACAO.
struct TCotacoes {
    // The server's whole answer, loaded once; it stays empty when no integration server is
    // configured.
    TClientDataSet All;
    // The report is given this very object, so a scroll refills it and must not put another in its
    // place.
    std::shared_ptr<TClientDataSet> Shown = std::make_shared<TClientDataSet>();

    // With codes 7, 9 and 7 in All, FilterBy(7) leaves the first and third rows to show. Both
    // sides go through Code, so a number and its text form compare as equal.
    void FilterBy(int64_t ACode) {
        Shown->SetFieldDefs(All.FieldDefs());
        const int field = All.FieldIndex("cdcotacao");
        // An answer without the column, or one never loaded, has nothing to match.
        if (field < 0)
            return;
        for (All.First(); !All.Eof(); All.Next()) {
            if (Code(All.Value(field)) != ACode)
                continue;
            // Values are copied by position, which works because Shown has just taken the field
            // definitions of All.
            std::vector<TFieldValue> row;
            for (int i = 0; i < All.FieldCount(); ++i) row.push_back(All.Value(i));
            Shown->Append(std::move(row));
        }
        Shown->First();
    }
};

// After each scroll of the receipt: the quotations of the row and INTEGRACAO_INTERNO. A
// failure here is logged and leaves the variable as it was.
void doPrintAfterScroll(TLibFastReport& AReport, TCotacoes& ACotacoes,
                        const IDataSetCursor& ADataSet) {
    try {
        const int field = ADataSet.FieldIndex("CDCOTACAO");
        if (field < 0)
            return;
        // Past the end there is no row to read, so the code is taken as 0.
        ACotacoes.FilterBy(ADataSet.Eof() ? 0 : Code(ADataSet.Value(field)));
        // Must follow FilterBy: the variable tells whether that filter found a quotation.
        AReport.addVariable("INTEGRACAO_INTERNO", !ACotacoes.Shown->IsEmpty());
        AReport.doublePass(true);
    } catch (const std::exception& e) {
        TLibFunctions::PrintLogs(Tlogs{"TConSaldoBloqueadoController.doPrintAfterScroll", e.what()},
                                 true);
    }
}

// The receipt is read before the quotations, so a missing filter or a failing query ends the print
// before the server is called.
std::string Comprovante(TReportPrint::TContext& AContext) {
    TConSaldoBloqueadoReportDAO dao(AContext.Connection);
    TLibFastReport& report = AContext.Report;
    const auto receipt = dao.getBloqueioReport(AContext.Params);

    const TRequestContent& request = *AContext.Params.request;
    TKvDadosCompetencia dados = ContextOf(request);
    // Shared because the scroll handler below keeps its own copy after this function has returned.
    auto cotacoes = std::make_shared<TCotacoes>();
    // Only the unconfigured server is tolerated; another failure of the call leaves this function
    // and ends the print.
    try {
        TConSaldoBloqueadoPrint::GetCotacoes(
            TIntegrationCalls::MakeParamsStored(
                TTipoRequisicao::trGet, TConSaldoBloqueadoPrint::kQuotationRoute, "",
                AContext.Connection, AContext.Filter.entidade_selecionada,
                TConSaldoBloqueadoPrint::kIntegrationSystem, request),
            dados.exercicio, cotacoes->All);
    } catch (const TIntegrationCalls::TSiblingNotConfigured& e) {
        // No procurement server in this installation: the receipt prints without quotations.
        TLibFunctions::PrintLogs(
            Tlogs{"TConSaldoBloqueadoController.doPrint",
                  std::string("Comprovante impresso sem as cotações: ") + e.what()},
            true);
    }

    // The quotations first: the receipt added after them is the report's main dataset.
    report.AddDataSet("frxContInt", cotacoes->Shown)
        .AddDataSet("frxCds_Padrao", receipt, true)
        .addVariable("BLOQUEIO", AContext.Filter.tipoBloqueio);
    // The receipt is already open on its first row when the handler is registered, so that row is
    // handled by hand here.
    doPrintAfterScroll(report, *cotacoes, receipt->DataSet());
    report.AfterScroll("frxCds_Padrao", [&report, cotacoes](const IDataSetCursor& ADataSet) {
        doPrintAfterScroll(report, *cotacoes, ADataSet);
    });
    return "comprovantebloqueio.fr3";
}

std::string Extrato(TReportPrint::TContext& AContext) {
    TConSaldoBloqueadoReportDAO dao(AContext.Connection);
    TReportParams& params = AContext.Params;
    IConnection& connection = AContext.Connection;
    // The detail is closed and given the statement of the master's row each time it moves.
    const auto doPrintExtratoAfterScroll = [&connection, &params](IDataSet& ADetail,
                                                                  const IDataSetCursor& AMaster) {
        TConSaldoBloqueadoReportDAO rows(connection);
        ADetail.setSQL(rows.getDadosExtratoReport(params, AMaster), false);
    };
    // The detail starts from a query that gives the columns but no rows; its real statement comes
    // with the master's row.
    AContext.Report.AddDataSet("cdsDotacao", dao.getExtratoBloqueioReport(params), true)
        .AddDetailDataSet(
            "cdsBloqueio",
            connection.GetDataSet("SELECT * FROM CON_SALDO_BLOQUEADO WHERE 1 = 0", false),
            "cdsDotacao", doPrintExtratoAfterScroll);
    return "RelExtratoBloqueio.fr3";
}

// Runs a print part; a failure goes to the report job as a plain report error.
void Run(TLibFastReport& objReport, TReportParams& AReportParams,
         const TReportPrint::TPart& APart) {
    // Only the message survives: the type of the original exception is lost to the job.
    try {
        TReportPrint::Run(objReport, AReportParams, APart);
    } catch (const std::exception& e) {
        throw TReportError(e.what());
    }
}

}  // namespace ConSaldoBloqueadoPrintDetail

void TConSaldoBloqueadoPrint::GetCotacoes(TRecSendRequest AParams, int AExercicio,
                                          TClientDataSet& ARows) {
    AParams.TerminarComBarra = false;
    // The header is optional, so it is created when absent; lines already there are kept. AParams
    // is a copy, so the caller's request doesn't change.
    if (!AParams.FHeader)
        AParams.FHeader = TNameValueLines{};
    AParams.FHeader->push_back("exercicio=" + std::to_string(AExercicio));
    TLibFunctions::get(AParams, ARows);
}

void TConSaldoBloqueadoPrint::doPrint(TLibFastReport& objReport, TReportParams& AReportParams) {
    ConSaldoBloqueadoPrintDetail::Run(objReport, AReportParams,
                                      ConSaldoBloqueadoPrintDetail::Comprovante);
}

void TConSaldoBloqueadoPrint::doPrintExtrato(TLibFastReport& objReport,
                                             TReportParams& AReportParams) {
    ConSaldoBloqueadoPrintDetail::Run(objReport, AReportParams,
                                      ConSaldoBloqueadoPrintDetail::Extrato);
}

void TConSaldoBloqueadoPrint::RegisterReportOperations() {
    TReportOperations::Register(TPrintTags{125}, doPrint);
    TReportOperations::Register(TPrintTags{218}, doPrintExtrato);
}
