#include "domain/pension/ConRppsParcelamentoPrint.hpp"

#include <exception>
#include <stdexcept>
#include <string>

#include "framework/Ascii.hpp"
#include "framework/ClientData.hpp"
#include "reports/engine/FastReport.hpp"
#include "reports/engine/ReportOperations.hpp"
#include "reports/engine/ReportValue.hpp"
#include "reports/engine/filterReportClass.hpp"
#include "server/core/ReportParams.hpp"

namespace ConRppsParcelamentoPrintDetail {

constexpr const char* kTemplate = "Rel_Extrato_parcelamento.fr3";

}  // namespace ConRppsParcelamentoPrintDetail

const std::string& TConRppsParcelamentoPrint::TextoAtestado() {
    // Five texts, each with its own leading and trailing blanks.
    static const std::string text =
        "Em atendimento às exigências de envio de documentos/informações ao "
        " Sistema Aplic, atesto a veracidade das informações encaminhadas nas tabelas "
        " RPPS_PARCELAMENTO e RPPS_PARCMOVIMENTACAO, as quais demonstram A "
        " seguinte situação referente ao(s)parcelamento(s)de contribuição previdenciária dos "
        " órgãos vinculados ao RPPS: ";
    return text;
}

std::shared_ptr<IDataSet> TConRppsParcelamentoPrint::getNotaParcelamentoReport(
    TReportParams& AParams, std::string& ATexto) {
    // The exercise is only required: the statement covers every exercise of the entity.
    Exercicio(AParams);
    const int entidade = Entidade(AParams);
    if (!AParams.filter)
        throw TReportError("Não foi encontrado os parâmetros para a requisição.");
    TFilterReport& f = *AParams.filter;
    if (TAscii::Trim(f.strentidadesselecionadas).empty() || f.consolidado == 0)
        f.strentidadesselecionadas = std::to_string(entidade);

    const bool todos = f.parc_codigo == 0;
    ATexto = todos && TLibFunctions::getVersaoEstado() == "MT" ? TextoAtestado() : std::string();

    std::string sql = " SELECT * FROM SP_REL_EXTRATO_PARCELAMENTO(:ENTIDADE) ";
    sql += " WHERE 1 = 1  ";
    if (todos)
        sql += " and PARCMOV_VALORPAGO <> 0 ";
    else
        sql += " and parc_codigo = :PARC_CODIGO and parc_ano = :PARC_ANO ";
    sql += " ORDER BY 1, 2, 3, 4, 5, 7 ";
    auto data = FConnection.GetDataSet(sql, false);
    data->addParameter("ENTIDADE", entidade);
    if (!todos)
        data->addParameter("PARC_CODIGO", f.parc_codigo).addParameter("PARC_ANO", f.parc_ano);
    data->open();
    return data;
}

void TConRppsParcelamentoPrint::doPrint(TLibFastReport& objReport, TReportParams& AReportParams) {
    using namespace ConRppsParcelamentoPrintDetail;
    try {
        TReportPrint::Run(objReport, AReportParams, [](TReportPrint::TContext& AContext) {
            TConRppsParcelamentoPrint statement(AContext.Connection);
            std::string texto;
            AContext.Report.AddDataSet(
                "frxDbCds_Padrao", statement.getNotaParcelamentoReport(AContext.Params, texto),
                true);
            AContext.Report.addVariable("texto_relatorio", TFieldValue(texto));
            return std::string(kTemplate);
        });
    } catch (const TReportError&) {
        throw;
    } catch (const std::exception& e) {
        throw TReportError(e.what());
    }
}

void TConRppsParcelamentoPrint::RegisterReportOperations() {
    TReportOperations::Register(TPrintTags{394}, doPrint);
}
