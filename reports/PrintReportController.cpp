#include "reports/PrintReportController.hpp"

#include <algorithm>
#include <climits>
#include <filesystem>
#include <optional>
#include <set>
#include <stdexcept>

#include "domain/entities/ConConfiguracoesDAO.hpp"
#include "framework/Ascii.hpp"
#include "framework/ClientData.hpp"
#include "framework/DateTime.hpp"
#include "framework/Json.hpp"
#include "framework/LibFunctionsDatabase.hpp"
#include "framework/LibRtti.hpp"
#include "framework/Logs.hpp"
#include "framework/OpenedExercise.hpp"
#include "framework/StrictNumber.hpp"
#include "framework/SystemConfig.hpp"
#include "framework/TextHelpers.hpp"
#include "framework/TooLongText.hpp"
#include "reports/ReportTags.hpp"
#include "reports/engine/FastReport.hpp"
#include "reports/engine/FastReportPrintDAO.hpp"
#include "reports/engine/ReportOperations.hpp"
#include "reports/engine/filterReportClass.hpp"
#include "server/core/EntityAccessMiddleware.hpp"
#include "server/core/JobLauncher.hpp"
#include "server/core/KvDadosCompetencia.hpp"
#include "server/core/KvServer.hpp"
#include "server/core/ProtocolRequest.hpp"
#include "server/core/RequestContent.hpp"
#include "server/core/ResourceHandler.hpp"
#include "server/core/StatusProtocol.hpp"
#include "server/http/Horse.hpp"
#include "server/http/HorseRequest.hpp"
#include "server/http/HorseResponse.hpp"
#include "server/core/RegisterResource.hpp"

namespace PrintReportDetail {

const std::string kMakeTag = "[TPrintReportController.MakeRelatorio]";
const std::string kNoParameters = "Não foi encontrado os parâmetros para a requisição.";
const std::string kFooterMaker = "BRISDEN SISTEMAS";
const char* const kParentTemplates[] = {"frxPadraoRetrato.fr3", "frxPadraoPaisagem.fr3"};

// A member of the body read as an integer: numbers (truncated) and texts holding an integer;
// anything else gives 0.
int IntegerMember(const TJson& ABody, const char* AName) {
    const auto it = ABody.find(AName);
    if (it == ABody.end())
        return 0;
    if (it->is_number_integer() || it->is_number_unsigned())
        return it->get<int>();
    if (it->is_number_float())
        return static_cast<int>(it->get<double>());
    if (it->is_string())
        return TStrictNumber::ToIntDef(it->get<std::string>(), 0);
    return 0;
}

// A member of the body as text: texts as they are, numbers in decimal; anything else empty.
std::string TextMember(const TJson& ABody, const char* AName) {
    const auto it = ABody.find(AName);
    if (it == ABody.end())
        return "";
    if (it->is_string())
        return it->get<std::string>();
    if (it->is_number_integer() || it->is_number_unsigned())
        return std::to_string(it->get<int64_t>());
    return "";
}

// The body as an object, or the failure of a request that gives no report parameters.
TJson BodyObject(const TRequestContent& AContext) {
    TJson body = TJsonText::Parse(AContext.body);
    if (!body.is_object())
        throw std::runtime_error(kNoParameters);
    return body;
}

std::string Digits(int AValue) {
    return std::to_string(AValue);
}

}  // namespace PrintReportDetail

// ---------------------------------------------------------------------------------------------
// The values of the setup

namespace TReportSetup {

std::string EndMoment(TDateTime AMoment) {
    return FormatDateTime("dd/mm/yyyy hh:nn:ss", IncMonth(AMoment, 1));
}

std::string SignatureDate(int ATag, const std::string& ADataFinal, int AMes2,
                          const std::string& AExercise) {
    if (TReportTags::SignsOnFinalDate(ATag)) {
        // "dd/mm/yyyy": the year is the third part.
        const size_t first = ADataFinal.find('/');
        const size_t second = first == std::string::npos ? first : ADataFinal.find('/', first + 1);
        const std::string yearPart =
            second == std::string::npos ? std::string() : ADataFinal.substr(second + 1);
        const auto year = TStrictNumber::ToInt64(yearPart);
        if (!year || *year == TStrictNumber::ToIntDef(AExercise, static_cast<int>(*year) + 1))
            return ADataFinal;
    }
    const int exercise = TStrictNumber::ToIntOrRaise(AExercise);
    if (AMes2 < 1 || AMes2 > 12)
        throw std::runtime_error("Mês final inválido: " + std::to_string(AMes2));
    return std::to_string(DaysInMonth(exercise, AMes2)) + "/" + std::to_string(AMes2) + "/" +
           std::to_string(exercise);
}

std::string BimFinal(int AMes1) {
    return std::to_string(AMes1 / 2 + 1);
}

std::string TipoAdministracao(int ATipo) {
    if (ATipo == 1)
        return " - Adm. Direta";
    if (ATipo == 2)
        return " - Adm. Indireta";
    return "";
}

std::string Consolidado(int AConsolidado, int ADescricaoConsolidado) {
    return AConsolidado > 0 && ADescricaoConsolidado != 1 ? " - Consolidado" : "";
}

std::string NotaCredorMember(int ATag) {
    switch (ATag) {
        case 15:
        case 19:
        case 20:
        case 21:
        case 195:
            return "desc_credor_nf_empenho";
        case 47:
        case 151:
            return "desc_credor_nf_liquidacao";
        default:
            return "desc_credor_nf_pagamento";
    }
}

std::string DateInWords(const std::string& ADate, int AMesSelecionado) {
    auto part = [&](size_t AFrom, size_t ACount) {
        return AFrom < ADate.size() ? ADate.substr(AFrom, ACount) : std::string();
    };
    const int month = TStrictNumber::ToIntDef(part(3, 2), AMesSelecionado);
    return part(0, 2) + " de " + MonthName(month) + " de " + part(6, 4);
}

std::string Footer(const std::string& AVersion, int AScript, int ARelease, TDateTime AMoment) {
    using PrintReportDetail::Digits;
    const auto at = AMoment.Decode();
    return PrintReportDetail::kFooterMaker + " v." + AVersion + "-" + Digits(AScript) +
           Digits(ARelease) + " " + Digits(at.Month) + "." + Digits(at.Day) + "." +
           Digits(at.Hour) + "." + Digits(at.Minute) + "-" + Digits(at.Year % 100);
}

}  // namespace TReportSetup

// ---------------------------------------------------------------------------------------------
// The route and the job

void TPrintReportController::Registry() {
    TRegisterResource::AddRoutes({
        {TRouteMethod::Post, "api/v1/torvane/contabil/print/", doPrint},
    });
}

namespace PrintReportDetail {

// The month codes a print's "mesSelecionado" may hold besides the months 1 to 12: 0 (none
// chosen), 98 (the closing) and 99 (the budget opening), the month codes of the books.
bool IsSelectableMonth(int AMonth) {
    return (AMonth >= 0 && AMonth <= 12) || AMonth == 98 || AMonth == 99;
}

// The title is printed in the page header: no statement bounds it, so it is bounded here as the
// registers' titles are (250 characters). A longer one is refused by the route, and by the job
// for a body that reached it another way.
constexpr size_t kTitleLimit = 250;

std::string TitleRefusal(const TJson& ABody) {
    return TTooLongText::RefusalOf("titleRelatorio", TextMember(ABody, "titleRelatorio"),
                                   kTitleLimit);
}

// A period no report can cover is refused before a job starts: an exercise that is no year
// (the body's "exeAno", else the header "exercicio"), a month outside the codes above, a
// start date after the end date.
void CheckPeriod(const TJson& ABody, const std::string& AHeaderExercise) {
    std::string exercise = TAscii::Trim(TextMember(ABody, "exeAno"));
    const char* source = "exeAno";
    if (exercise.empty()) {
        exercise = TAscii::Trim(AHeaderExercise);
        source = "exercicio";
    }
    // The years of the filter's own date range.
    if (const std::string refusal = ExerciseRefusal(exercise, source); !refusal.empty())
        throw std::invalid_argument(refusal);
    if (const auto month = ABody.find("mesSelecionado");
        month != ABody.end() && !month->is_null() &&
        !IsSelectableMonth(IntegerMember(ABody, "mesSelecionado")))
        throw std::invalid_argument(
            "O campo mesSelecionado deve ser um mês de 1 a 12 (ou 0, 98 ou 99).");
    // A month past 13 (the closing) no report reads; 0 and below stand for the competência.
    for (const char* member : {"mes1", "mes2"})
        if (const auto month = ABody.find(member);
            month != ABody.end() && !month->is_null() && IntegerMember(ABody, member) > 13)
            throw std::invalid_argument(std::string("O campo ") + member +
                                        " deve ser um mês de 1 a 12 (ou 13, o encerramento).");
    const std::optional<TDateTime> start = TryStrToDate(TAscii::Trim(TextMember(ABody, "dataInicial")));
    const std::optional<TDateTime> end = TryStrToDate(TAscii::Trim(TextMember(ABody, "dataFinal")));
    if (start && end && *start > *end)
        throw std::invalid_argument(
            "O campo dataInicial não pode ser posterior ao campo dataFinal.");
}

// The reports that read a month of the body as it came, with no competência for 0 nor closing
// for 13: the month must be one of the year.
struct TMonthOfTheYear {
    std::vector<int> Tags;
    const char* Member;
};
const std::vector<TMonthOfTheYear>& MonthsOfTheYear() {
    static const std::vector<TMonthOfTheYear> months = {
        {{2, 130}, "mes1"}, {{96}, "mes1"}, {{96}, "mes2"}};
    return months;
}

// Filter members a report reads as numbers from a text or from a month of the year: a value
// that is none is refused before a job starts, naming the member as the body sent it.
void CheckFilterNumbers(const TJson& ABody) {
    const int tag = IntegerMember(ABody, "tagRelatorio");
    for (const TMonthOfTheYear& rule : MonthsOfTheYear()) {
        if (std::find(rule.Tags.begin(), rule.Tags.end(), tag) == rule.Tags.end())
            continue;
        const auto month = ABody.find(rule.Member);
        if (month == ABody.end() || month->is_null())
            continue;
        const int value = IntegerMember(ABody, rule.Member);
        if (value < 1 || value > 12)
            throw std::invalid_argument(std::string("O campo ") + rule.Member +
                                        " deve ser um mês de 1 a 12.");
    }
    // The journal's book number is a whole number of the books' register.
    const std::string book = TAscii::Trim(TextMember(ABody, "idNlivropacasp"));
    if (const auto number = TStrictNumber::ToInt64(book);
        !book.empty() && (!number || *number < 0 || *number > INT32_MAX))
        throw std::invalid_argument(
            "O campo idNlivropacasp deve ser o número de um livro (um número inteiro de 0 a " +
            std::to_string(INT32_MAX) + ").");
}

// The exercise and the competência of the request are what every report reads: its data, the
// signature date, the months the filter leaves open. The job gets them as numbers, where a
// header that was not sent (or sent blank) becomes 0, and would print the year or the month 0;
// such a print is refused before a job starts, as one without an entity is.
std::string MissingContext(const THorseRequest& Req) {
    const auto absent = [&](const char* AHeader) {
        const std::string text = TAscii::Trim(Req.Header(AHeader));
        return text.empty() || TStrictNumber::ToInt64(text) == std::optional<int64_t>(0);
    };
    if (absent("exercicio"))
        return "exercicio não informado.";
    if (absent("competencia"))
        return "competencia não informada.";
    return {};
}

// The entities a print body names, read as the report reads them (the filter's binder, which
// takes a member whatever its letter case): the selected entity, the list of selected entities,
// the decree reports' second entity and the EFD-Reinf entity.
std::set<int> NamedEntities(const TJson& ABody) {
    std::set<int> entities;
    const auto filter = JsonToModel<TFilterReport>(ABody);
    if (!filter)
        return entities;
    for (const int entity : {filter->entidade_selecionada, filter->entcodigo2,
                             filter->entidade_reinf})
        if (entity > 0)
            entities.insert(entity);
    const std::string& list = filter->strentidadesselecionadas;
    size_t start = 0;
    while (start <= list.size()) {
        const size_t comma = std::min(list.find(',', start), list.size());
        const std::string item = TAscii::Trim(list.substr(start, comma - start));
        // 0 and below name no entity; an item that is no number makes the whole list one the
        // print refuses ("Lista de entidades inválida"), so it names no entity either.
        const auto code = TStrictNumber::ToInt64(item);
        if (code && *code > 0 && *code <= INT32_MAX)
            entities.insert(static_cast<int>(*code));
        start = comma + 1;
    }
    return entities;
}

// Whether the request's user may see every entity the print names (the header's entity the
// access check passed already); otherwise answers 403 naming the entities it may not.
bool MaySeeNamedEntities(const THorseRequest& Req, THorseResponse& Res, const TJson& ABody) {
    const std::optional<TRequestUser> user = TEntityAccess::RequestUser(Req);
    if (!user)
        return true;  // a sibling server or a token of no user: the access check decided
    std::string refused;
    for (const int entity : NamedEntities(ABody))
        if (!user->MayUseEntity(entity))
            refused += (refused.empty() ? "" : ", ") + std::to_string(entity);
    if (refused.empty())
        return true;
    TEntityAccess::AnswerRefusal(
        Res, "a impressão pede dados de entidades às quais o usuário não está vinculado (" +
                 refused + ").");
    return false;
}

}  // namespace PrintReportDetail

void TPrintReportController::doPrint(THorseRequest& Req, THorseResponse& Res) {
    TResourceHandler::Guarded(Res, "[TPrintReportController.doPrint]",
                              "Não foi possível iniciar a impressão", [&] {
                                  if (const std::string missing =
                                          PrintReportDetail::MissingContext(Req);
                                      !missing.empty())
                                      return TResourceHandler::AnswerError(Res, missing, 400);
                                  if (const TJson* body = TResourceHandler::BodyObject(Req)) {
                                      if (!PrintReportDetail::MaySeeNamedEntities(Req, Res,
                                                                                  *body))
                                          return;
                                      if (const std::string refusal =
                                              PrintReportDetail::TitleRefusal(*body);
                                          !refusal.empty())
                                          return TResourceHandler::AnswerError(Res, refusal,
                                                                               400);
                                      PrintReportDetail::CheckFilterNumbers(*body);
                                      PrintReportDetail::CheckPeriod(
                                          *body, Req.Header("exercicio"));
                                  }
                                  // Every report reads the registers of the request's exercise.
                                  TOpenedExercise::Require(
                                      *TLibFunctionsDatabase::newConnection(Req),
                                      ContextOf(Req).exercicio);
                                  std::shared_ptr<TTblProtocoloRequisicoes> protocol;
                                  try {
                                      protocol = TJobLauncher::Launch(Req, "-printReport");
                                  } catch (const TJobLauncher::TTooManyJobs& e) {
                                      return TResourceHandler::AnswerError(Res, e.what(), 429);
                                  }
                                  TResourceHandler::AnswerModel(Req, Res, protocol.get());
                              });
}

TPrintReportController::TPrintReportController(TRequestContent& AContext) {
    using namespace PrintReportDetail;
    // The snapshot belongs to the caller: the parameters only point at it.
    FReportParams.request = std::shared_ptr<TRequestContent>(std::shared_ptr<void>(), &AContext);
    const TJson body = BodyObject(AContext);
    FReportParams.TagRelatorio = IntegerMember(body, "tagRelatorio");
    FReportParams.EntidadeSelecionada = IntegerMember(body, "entidadeSelecionada");
    // Plain text: the signatures query binds it.
    FReportParams.DataAssinatura = TextMember(body, "dataAssinatura");
    FReportParams.TitleRelatorio = TextMember(body, "titleRelatorio");
    FReportParams.exportType = TExportType::etUnknow;
    if (body.contains("exportType"))
        FReportParams.exportType = ExportTypeFromName(TextMember(body, "exportType"));
    // A server has no designer window: the designer's output is the PDF.
    if (FReportParams.exportType == TExportType::etDesigner)
        FReportParams.exportType = TExportType::etPDF;
}

void TPrintReportController::print(const std::string& AidProtocol) {
    const TRequestContent& context = *FReportParams.request;
    objConnection = TLibFunctionsDatabase::newConnection(context);
    auto row = TProtocolRequestController::GetProtocol(AidProtocol, nullptr);
    if (!row)
        throw std::runtime_error("Registro não encontrado.");
    auto store = [&](int AStatus) {
        row->Fstatus = AStatus;
        TProtocolRequestController::UpdateProtocol(context, *row, nullptr, TtypeProcesso::tpFile,
                                                   TtypeMessage::tmPrivate, false);
    };
    if (const std::string refusal =
            PrintReportDetail::TitleRefusal(PrintReportDetail::BodyObject(context));
        !refusal.empty()) {
        row->Fresponse_content = refusal;
        row->Fdata_fim = TReportSetup::EndMoment(TDateTime::Now());
        store(kProtocolFailed);
        throw std::runtime_error(refusal);
    }
    try {
        store(kProtocolRunning);
        MakeRelatorio(*objConnection, AidProtocol);
        row->Fresponse_content = FReportParams.response;
        row->Fdata_fim = TReportSetup::EndMoment(TDateTime::Now());
        store(kProtocolFinished);
    } catch (const std::exception& e) {
        // The file system's own text names the machine's folders: the user reads which member
        // of the request names the file, and its limit.
        const bool fileSystem = dynamic_cast<const std::filesystem::filesystem_error*>(&e) ||
                                TAscii::Contains(e.what(), "filesystem error");
        // A text too long for a statement's parameter is named by the filter member it came
        // from, as the print's body sent it; the title names the document and reaches no
        // statement.
        TJson sent = TJsonText::Parse(context.body);
        if (sent.is_object())
            sent.erase("titleRelatorio");
        const std::string message =
            fileSystem ? "Não foi possível gravar o arquivo do relatório: a pasta (\"path\") ou o "
                         "nome do arquivo informado é inválido ou longo demais (até 255 "
                         "caracteres por nome)."
                       : TTooLongText::NameTheMember(e.what(), sent);
        row->Fresponse_content = message;
        row->Fdata_fim = TReportSetup::EndMoment(TDateTime::Now());
        store(kProtocolFailed);
        throw std::runtime_error(message);
    }
}

std::string TPrintReportController::MakeRelatorio(IConnection& AConnection,
                                                  const std::string& AidProtocol) {
    try {
        TLibFastReport objReport;
        Setup(objReport, AConnection, AidProtocol);
        doPrintByTag(objReport, FReportParams);
        objAssinatura.reset();
        return FReportParams.response;
    } catch (const std::exception& e) {
        objAssinatura.reset();
        TLibFunctions::PrintLogs(Tlogs{PrintReportDetail::kMakeTag, e.what()}, true);
        throw;
    }
}

void TPrintReportController::Setup(TLibFastReport& objReport, IConnection& AConnection,
                                   const std::string& AidProtocol) {
    using namespace PrintReportDetail;
    using namespace TReportSetup;
    const TRequestContent& request = *FReportParams.request;
    TKvDadosCompetencia context = ContextOf(request);

    // The entity of header and signatures.
    if (FReportParams.EntidadeSelecionada < 1)
        FReportParams.EntidadeSelecionada = context.entidade;
    TFastReportPrintDAO dao(AConnection);
    auto header = dao.getEntidade(std::to_string(FReportParams.EntidadeSelecionada));
    header->open();
    TClientDataSet& headerRow = header->DataSet();
    if (headerRow.IsEmpty())
        throw std::runtime_error("Entidade " + std::to_string(FReportParams.EntidadeSelecionada) +
                                 " não encontrada.");
    const int tipoEntidade =
        static_cast<int>(headerRow.ValueByName("ENT_TIPO_ENTIDADE").AsInteger());
    const bool legislativo = tipoEntidade == 2;
    FReportParams.DataSetHeader = header;
    FReportParams.Name = AidProtocol;

    // The setup's own filter; each report binds the body again.
    const TJson body = BodyObject(request);
    const std::string exeAno = TextMember(body, "exeAno");
    const std::string path = TextMember(body, "path");
    auto filter = JsonToModel<TFilterReport>(body);
    std::string exercise = exeAno;
    if (TAscii::Trim(exercise).empty())
        exercise = request.header.Value("exercicio");

    const TDateTime moment = TDateTime::Now();
    if (TAscii::Trim(filter->data_final).empty())
        filter->data_final = FormatDateTime("dd/mm/yyyy", moment);
    if (filter->mes1 <= 0)
        filter->mes1 = context.competencia;
    if (filter->mes2 <= 0)
        filter->mes2 = context.competencia;

    FReportParams.DataAssinatura =
        SignatureDate(FReportParams.TagRelatorio, filter->data_final, filter->mes2, exercise);
    objAssinatura = dao.getAssinaturas(nullptr, std::to_string(FReportParams.EntidadeSelecionada),
                                       std::to_string(FReportParams.TagRelatorio), request,
                                       FReportParams.DataAssinatura, "", "");
    FReportParams.DataSetAssinaturas = objAssinatura;

    auto settings =
        TConConfiguracoesDAO(AConnection).getconfiguracao(const_cast<TRequestContent*>(&request));
    if (!settings)
        throw std::runtime_error("Configurações da entidade não encontradas.");
    const std::string notaMember = NotaCredorMember(filter->tag_relatorio);
    const std::string notaCredor =
        notaMember == "desc_credor_nf_empenho"      ? settings->Fdesc_credor_nf_empenho
        : notaMember == "desc_credor_nf_liquidacao" ? settings->Fdesc_credor_nf_liquidacao
                                                    : settings->Fdesc_credor_nf_pagamento;
    const bool rodapeCredor = settings->Fimp_rodcredor_nfempenho == 1 &&
                              !TAscii::Trim(settings->Fdesc_credor_nf_empenho).empty() &&
                              settings->Frod_credor_automatic == "S";

    const std::string contextEntity = std::to_string(context.entidade);
    if (TAscii::Trim(filter->strentidadesselecionadas).empty())
        filter->strentidadesselecionadas = contextEntity;
    const std::string rodape =
        Footer(ServerVersion(), Settings().ScriptVersion, Settings().DatabaseRelease, moment);

    TLibFastReport::CheckOutputPath(path);
    FReportParams.Path = path;
    filter->tipo_entidade = tipoEntidade;
    if (filter->tag_relatorio == 13)
        filter->data_inicial = filter->data_final;
    // What the headings name of the date range: an open bound is the exercise's.
    const std::string dataInicio = HeadingStartDate(*filter, context.exercicio);
    const std::string dataFim = HeadingEndDate(*filter, context.exercicio);
    const std::string dataExtenso = DateInWords(dataFim, filter->mes_selecionado);
    if (TAscii::Trim(filter->strentidadesselecionadas) != contextEntity) {
        auto list = dao.getEntidadelista(filter->strentidadesselecionadas);
        TClientDataSet& rows = list->DataSet();
        if (!rows.IsEmpty())
            filter->strTituloEntidadesSelecionadas = rows.ValueByName("ENT_ABREV").AsString();
    }
    const std::string entidadesSelecionadas =
        TAscii::Trim(filter->strTituloEntidadesSelecionadas).empty()
            ? std::string()
            : "Entidades Selecionadas: " + filter->strTituloEntidadesSelecionadas;

    // What every template may read.
    for (const char* name :
         {"frxDBSel_Entidade", "CDS_Sel_Entidade", "CDS_Sel_Entidade2", "frxSel_Entidade2"})
        objReport.AddDataSet(name, header, false);
    objReport.AddDataSet("frxDBAssinaturas", objAssinatura, true);
    objReport.AddDataSet("CDS_SelAssinaturas", objAssinatura, true);

    auto month = [](int AMonth) { return std::string(MonthName(AMonth)); };
    auto text = [](const std::string& AText) { return TFieldValue(AText); };
    auto integer = [](int AValue) { return TFieldValue(AValue); };
    const std::pair<const char*, TFieldValue> variables[] = {
        {"Str_Titulo_Relatorio", text(filter->title_relatorio)},
        {"Ano", integer(context.exercicio)},
        {"Mes", text(month(context.competencia))},
        {"contabilizacao", text(filter->contabilizacao)},
        {"CONSOL", text(Consolidado(filter->consolidado, settings->Fdescricaoconsolidado))},
        {"TipoAdministracao", text(TipoAdministracao(filter->TipoAdministracao))},
        {"ENTIDADES_SELECIONADAS", text(entidadesSelecionadas)},
        {"CABECALHO_REL", TFieldValue(settings->Fnota_emp_cabecalho == 0)},
        {"CAPA_EMP_CABECALHO", integer(filter->capa_emp_cabecalho)},
        {"DESCRICAO_NOTA_CREDOR", text(notaCredor)},
        {"RODAPE_USUARIO",
         text(TAscii::Trim(settings->Fexibir_rodape_usuario) == "S" ? "Usuário: " + context.user
                                                                    : std::string())},
        {"EXIBE_RODAPECREDOR", TFieldValue(rodapeCredor)},
        {"Mes1", text(month(filter->mes1))},
        {"Mes_1", text(month(filter->mes1))},
        {"Mes2", text(month(filter->mes2))},
        {"MES_FINAL", integer(filter->mes2)},
        {"M1", text(TLibFunctions::UpperCaseMesmo(month(filter->mes1)))},
        {"M2", text(TLibFunctions::UpperCaseMesmo(month(filter->mes2)))},
        {"BIMESTRE", integer(filter->mes2)},
        {"BIM_FINAL", text(BimFinal(filter->mes1))},
        {"ano_selecionado", integer(filter->ano_selecionado)},
        {"Dia1", integer(filter->dia1)},
        {"Dia2", integer(filter->dia2)},
        {"ANO_RESTO1", text(filter->ano1)},
        {"ANO_RESTO2", text(filter->ano2)},
        {"Data1", text(dataInicio)},
        {"data_inicial", text(dataInicio)},
        {"Data2", text(dataFim)},
        {"data_final", text(dataFim)},
        {"SEPARARFONTERECURSOS", TFieldValue(filter->separarfonterecursos == "S")},
        {"DEMONSTRAR_LIQUIDACAO", integer(filter->demonstrar_liquidacao)},
        {"MESMAFOLHA", text(filter->mesmafolha)},
        {"BLOQUEIO_COM_SALDO", text(filter->bloqueio_com_saldo)},
        {"Exibe_DadosFinanceiro", TFieldValue(filter->exibe_dadosfinanceiro)},
        {"VERSAO_ESTADO", text(TLibFunctions::getVersaoEstado())},
        {"Data", text(dataExtenso)},
        {"DATA_EXTENSO", text(dataExtenso)},
        {"usuario", text(context.user)},
        {"PODER", text(legislativo ? "Legislativo" : "Executivo")},
        {"CAMARA", text(legislativo ? "Câmara Legislativa" : "")},
        {"rodape", text(rodape)},
        {"APRESENTA_HISTORICO", TFieldValue(filter->apresenta_historico)},
        {"ABA_REFERENCIA", text(filter->aba_referencia)},
        {"CHK_DINAMICO", TFieldValue(filter->bolFiltrochkDinamico)},
    };
    for (const auto& [name, value] : variables) objReport.addVariable(name, value);

    // The parent templates every layout builds on, kept current from the agent.
    for (const char* parent : kParentTemplates) {
        try {
            TKvServer::UpdateFile(std::string("S1/Relatorios/Padrao/") + parent,
                                  (TLibFastReport::TemplatesFolder() / "Padrao" / parent).string(),
                                  true, TTypeFile::tfNone, true);
        } catch (const std::exception& e) {
            TLibFunctions::PrintLogs(Tlogs{kMakeTag, e.what()}, true);
        }
    }

    FReportParams.isMaquinaBrisden = TKvServer::IsMaquinaBrisden();
    FReportParams.validarRelatorio = filter->validar_relatorio;
    FReportParams.entCNPJ = headerRow.ValueByName("ENT_CNPJ").AsString();
    if (FReportParams.exportType == TExportType::etUnknow)
        FReportParams.exportType = TExportType::etPDF;
}

void TPrintReportController::doPrintByTag(TLibFastReport& objReport, TReportParams& AReportParams) {
    const std::string exercise = AReportParams.request->header.Value("exercicio");
    const TReportRegistration* print =
        TReportOperations::Find(AReportParams.TagRelatorio, exercise);
    if (!print) {
        if (!TReportTags::HasReport(AReportParams.TagRelatorio))
            throw std::runtime_error("Relatório não implementado");
        throw std::runtime_error("O relatório " + std::to_string(AReportParams.TagRelatorio) +
                                 " não tem impressão registrada neste servidor.");
    }
    print->Operation(objReport, AReportParams);
}
