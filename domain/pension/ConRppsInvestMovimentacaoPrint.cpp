/*
 * Turns a print request into the rows of the investment statement and hands them to the report
 * engine. doPrint gives TReportPrint::Run a callback that creates the data access on the report's
 * connection, adds the opened dataset and returns the template's name. The filter's dates and
 * account number are converted while the parameters are bound, so a text that does not convert
 * raises before the procedure is opened.
 */
#include "domain/pension/ConRppsInvestMovimentacaoPrint.hpp"

#include <exception>
#include <stdexcept>
#include <string>

#include "framework/Ascii.hpp"
#include "framework/DateTime.hpp"
#include "framework/StrictNumber.hpp"
#include "reports/engine/FastReport.hpp"
#include "reports/engine/ReportOperations.hpp"
#include "reports/engine/ReportValue.hpp"
#include "reports/engine/filterReportClass.hpp"
#include "server/core/ReportParams.hpp"

namespace ConRppsInvestMovimentacaoPrintDetail {

constexpr const char* kTemplate = "Rel_Extrato_Investimento.fr3";

// The parameter names here must match those bound in getNotaInvestimentoReport, which supplies one
// value for each of the eleven.
constexpr const char* kExtrato =
    "select  * from SP_EXTRATO_INVESTIMENTO (:ENTIDADE, :EXERCICIO, :DATA_INICIAL, :DATA_FINAL,"
    " :SALDO_ANTERIOR, :INVESTIMENTO, :INVSANO, :TINVCODIGO, :CONTA, :FONTE1, :FONTE2)";

// Surrounding blanks are ignored and a text that does not parse raises with the trimmed text in
// its message.
TDateTime Data(const std::string& AText) {
    const auto day = TryStrToDate(TAscii::Trim(AText));
    if (!day)
        throw std::invalid_argument("Data inválida '" + TAscii::Trim(AText) + "'");
    return day->DateOnly();
}

// The filter's bank account: a number, 0 (any account) when blank.
int Conta(const std::string& AText) {
    const std::string text = TAscii::Trim(AText);
    if (text.empty())
        return 0;
    const auto value = TStrictNumber::ToInt64(text);
    // The range is checked on the 64-bit value before the cast: 3000000000 parses but lies above
    // 2147483647, so it is refused instead of turning into another account number.
    if (!value || *value < INT32_MIN || *value > INT32_MAX)
        throw std::invalid_argument("Conta corrente inválida '" + text + "'");
    return static_cast<int>(*value);
}

}  // namespace ConRppsInvestMovimentacaoPrintDetail

std::shared_ptr<IDataSet> TConRppsInvestMovimentacaoPrint::getNotaInvestimentoReport(
    TReportParams& AParams) {
    using namespace ConRppsInvestMovimentacaoPrintDetail;
    const int exercicio = Exercicio(AParams);
    const int entidade = Entidade(AParams);
    // The filter is a pointer that may be null, and everything below reads through it.
    if (!AParams.filter)
        throw TReportError("Não foi encontrado os parâmetros para a requisição.");
    TFilterReport& f = *AParams.filter;
    // This writes into the request's own filter, so the change stays visible to later readers of
    // AParams. The procedure does not get this list: ENTIDADE is bound from the entity read above.
    if (TAscii::Trim(f.strentidadesselecionadas).empty() || f.consolidado == 0)
        f.strentidadesselecionadas = std::to_string(entidade);

    auto data = FConnection.GetDataSet(kExtrato, false);
    // SALDO_ANTERIOR is fixed at "S" and not taken from the filter; the other values come from the
    // request.
    data->addParameter("ENTIDADE", entidade)
        .addParameter("EXERCICIO", exercicio)
        .addParameter("DATA_INICIAL", Data(f.data_inicial))
        .addParameter("DATA_FINAL", Data(f.data_final))
        .addParameter("SALDO_ANTERIOR", TFieldValue("S"))
        .addParameter("INVESTIMENTO", f.investimento)
        .addParameter("INVSANO", f.invsano)
        .addParameter("TINVCODIGO", f.tinvcodigo)
        .addParameter("CONTA", Conta(f.coc1))
        .addParameter("FONTE1", TFieldValue(f.fonte1))
        .addParameter("FONTE2", TFieldValue(f.fonte2))
        .open();
    return data;
}

void TConRppsInvestMovimentacaoPrint::doPrint(TLibFastReport& objReport,
                                              TReportParams& AReportParams) {
    using namespace ConRppsInvestMovimentacaoPrintDetail;
    try {
        TReportPrint::Run(objReport, AReportParams, [](TReportPrint::TContext& AContext) {
            TConRppsInvestMovimentacaoPrint statement(AContext.Connection);
            AContext.Report.AddDataSet("frxCds_Padrao",
                                       statement.getNotaInvestimentoReport(AContext.Params), true);
            return std::string(kTemplate);
        });
    } catch (const TReportError&) {
        // Caught ahead of the general handler so that an error already of the report's type keeps
        // its identity.
        throw;
    } catch (const std::exception& e) {
        // The std::invalid_argument of Data and Conta ends here, so callers see one error type
        // with the original text.
        throw TReportError(e.what());
    }
}

void TConRppsInvestMovimentacaoPrint::RegisterReportOperations() {
    TReportOperations::Register(TPrintTags{366}, doPrint);
}
