#include "domain/revenue/NotaAnulExtraPrint.hpp"

#include <exception>
#include <string>

#include "domain/revenue/NotaAnulExtraDAO.hpp"
#include "reports/engine/FastReport.hpp"
#include "reports/engine/ReportOperations.hpp"
#include "reports/engine/ReportPrint.hpp"
#include "reports/engine/ReportValue.hpp"

namespace NotaAnulExtraPrintDetail {

std::string NotaAnulacao(TReportPrint::TContext& AContext) {
    IConnection& connection = AContext.Connection;
    TReportParams& params = AContext.Params;
    const bool receitas = TNotaAnulExtraDAO::Receitas(params);
    const std::string master = receitas ? "frxDB_Nota_Anul_Receita_Pag" : "frxDB_Anul_Pag_Extra";
    const std::string detail = receitas ? "frxDB_ContaCorrente" : "frxDB_Conta_Despesa";
    auto notes = TNotaAnulExtraDAO(connection).getRelDamReceitaReport(params);
    // The counterpart entries of each note row, read when the report reaches the row.
    const auto financeiro = [&params, &connection](IDataSet& ADetail, const IDataSetCursor& ARow) {
        const TEmpRecords::TQuery query =
            TNotaAnulExtraDAO(connection)
                .getFinanceiroRelDamReceitaReport(
                    params, ARow.Eof() ? TFieldValue() : ARow.ValueByName("LVR_RAZAO_FINANCEIRO"));
        ADetail.clearParameters();
        ADetail.setSQL(query.Sql, false);
        query.Values.BindTo(ADetail);
    };
    AContext.Report.AddDataSet(master, notes, true)
        .AddDetailDataSet(detail, connection.GetDataSet({}, false), master, financeiro);
    return receitas ? "RelNotaAnulReceitaExtra.fr3" : "RelNotaAnulPagExtra.fr3";
}

}  // namespace NotaAnulExtraPrintDetail

void TNotaAnulExtraPrint::doPrint(TLibFastReport& objReport, TReportParams& AReportParams) {
    try {
        TReportPrint::Run(objReport, AReportParams, NotaAnulExtraPrintDetail::NotaAnulacao);
    } catch (const TReportError&) {
        throw;
    } catch (const std::exception& e) {
        throw TReportError(e.what());
    }
}

void TNotaAnulExtraPrint::RegisterReportOperations() {
    TReportOperations::Register(TPrintTags{TTagRange(209, 212)}, doPrint);
}
