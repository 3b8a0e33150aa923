#pragma once
#include <memory>
#include <string>

#include "framework/Connection.hpp"
#include "framework/DateTime.hpp"
#include "server/core/ReportParams.hpp"

class THorseRequest;
class THorseResponse;
class TLibFastReport;
class TRequestContent;

// Printing a report. The route POST "api/v1/torvane/contabil/print/" stores the request as a
// protocol and starts the job "-printReport" (the token stays in the protocol row, never on
// the command line); the job child builds this controller from the stored request and calls
// print, which runs the shared report setup (MakeRelatorio), dispatches by the report tag to
// the operation an area registered (TReportOperations) and ends the protocol: status 2 with
// the written file's path, or 4 with the failure's message, both with the end time one
// calendar month ahead.
//
// The e-signature run builds report files with the constructor and MakeRelatorio alone.
class TPrintReportController {
public:
    static void Registry();
    // Answers 200 with the protocol (status 0) at once; the body is read by the child.
    static void doPrint(THorseRequest& Req, THorseResponse& Res);

    // Reads "tagRelatorio", "entidadeSelecionada", "dataAssinatura", "titleRelatorio" and
    // "exportType" of the snapshot's body (an object, else it raises "Não foi encontrado os
    // parâmetros para a requisição."). The snapshot must outlive the controller.
    explicit TPrintReportController(TRequestContent& AContext);

    // The report job of the protocol (see the class). Raises the failure's message again after
    // storing it; "Registro não encontrado." when the protocol does not exist.
    void print(const std::string& AidProtocol);

    // The shared setup and the dispatch; the written file's path. Failures are logged under
    // "[TPrintReportController.MakeRelatorio]" and raised again with their message.
    std::string MakeRelatorio(IConnection& AConnection, const std::string& AidProtocol);

    const TReportParams& ReportParams() const { return FReportParams; }

private:
    // The print operation of the tag (for the request's exercise), or the failure of a tag
    // without one.
    void doPrintByTag(TLibFastReport& objReport, TReportParams& AReportParams);
    void Setup(TLibFastReport& objReport, IConnection& AConnection, const std::string& AidProtocol);

    std::shared_ptr<IConnection> objConnection;
    TReportParams FReportParams;
    std::shared_ptr<IDataSet> objAssinatura;
};

// The values of the shared setup that depend on no database, one function each.
namespace TReportSetup {

// The end time a report job stores: one calendar month after AMoment (31/01 gives the last day
// of February), "dd/mm/yyyy hh:nn:ss".
std::string EndMoment(TDateTime AMoment);

// The date of the signatures: for a tag that signs on its final date (TReportTags), ADataFinal,
// unless its year part is a number other than the exercise; otherwise the last day of month
// AMes2 of the exercise, "d/m/yyyy" ("29/2/2024"). Raises "'<text>' não é um valor inteiro
// válido." for an exercise that is no integer when the last day is needed, and "Mês final
// inválido: <n>" for a month outside 1 to 12.
std::string SignatureDate(int ATag, const std::string& ADataFinal, int AMes2,
                          const std::string& AExercise);

// "BIM_FINAL": the decimal text of AMes1 div 2 + 1.
std::string BimFinal(int AMes1);
// " - Adm. Direta" for 1, " - Adm. Indireta" for 2, else empty.
std::string TipoAdministracao(int ATipo);
// " - Consolidado" when AConsolidado is above 0 and the settings do not turn it off.
std::string Consolidado(int AConsolidado, int ADescricaoConsolidado);
// The settings member "DESCRICAO_NOTA_CREDOR" reads for a tag: "desc_credor_nf_empenho",
// "desc_credor_nf_liquidacao" or "desc_credor_nf_pagamento".
std::string NotaCredorMember(int ATag);
// A date "dd/mm/yyyy" in words: "15 de Março de 2024"; characters 4 to 5 that are no number
// take the month AMesSelecionado.
std::string DateInWords(const std::string& ADate, int AMesSelecionado);
// The footer: the maker's text, " v." + the version, "-" + script and release, then
// month.day.hour.minute-yy of the moment, numbers without leading zeros.
std::string Footer(const std::string& AVersion, int AScript, int ARelease, TDateTime AMoment);

}  // namespace TReportSetup
