/*
 * Carries the chosen commitments into the exercise as "restos", lists them over HTTP and prints
 * them as a report. A POST goes to TYearOpeningImport::Launch, while doSaveImportacao holds the
 * import's own work: it validates the whole selection first and only then hands
 * TYearOpeningImport::Run the callbacks that mark the update, carry each commitment and generate
 * the balance books. Validation and run share one DAO and its lock object, so they ask about the
 * same locks. TImportacaoTexts builds the busy-entity message and the logged command line.
 */
#include "domain/accounting/TransportaRestosSelController.hpp"

#include <algorithm>
#include <set>
#include <stdexcept>

#include "domain/accounting/LibValida.hpp"
#include "domain/accounting/YearOpeningImport.hpp"
#include "framework/Ascii.hpp"
#include "framework/LibFunctionsDatabase.hpp"
#include "framework/Logs.hpp"
#include "framework/OpenedExercise.hpp"
#include "framework/ReturnDefault.hpp"
#include "framework/SystemConfig.hpp"
#include "reports/engine/FastReport.hpp"
#include "reports/engine/ReportOperations.hpp"
#include "reports/engine/ReportPrint.hpp"
#include "reports/engine/ReportValue.hpp"
#include "server/core/JobLauncher.hpp"
#include "server/core/KvDadosCompetencia.hpp"
#include "server/core/ProtocolRequest.hpp"
#include "server/core/RegisterResource.hpp"
#include "server/core/RequestContent.hpp"
#include "server/core/ResourceHandler.hpp"
#include "server/core/StatusProtocol.hpp"
#include "server/http/HorseRequest.hpp"
#include "server/http/HorseResponse.hpp"

namespace TransportaRestosSelDetail {

const std::string kPrefix = "api/v1/torvane/contabil/importacaorestos";
const std::string kJobTag = "[TCheckParams.importacaorestos]";

void doList(THorseRequest& Req, THorseResponse& Res) {
    auto connection = TLibFunctionsDatabase::newConnection(Req);
    // The list stays owned here until the answer is written; AnswerModel receives only a raw
    // pointer.
    const auto list = TTransportaRestosselDAO(*connection).getTransportaRestossel(Req);
    TResourceHandler::AnswerModel(Req, Res, list.get());
}

void doInsertUpdateConciliacao(THorseRequest& Req, THorseResponse& Res) {
    // The callback converts the body to the import's model and drops the result, so it matters
    // only if the conversion fails. The model that is imported reaches doSaveImportacao as a
    // parameter.
    TYearOpeningImport::Launch(Req, Res, "-importacaorestos", kJobTag,
                               [](const TJson& ABody) { JsonToModel<TTransportaRestosselsDetalhesConciliacao>(ABody); });
}

// Supplies the report's data under the name "frxCds_Padrao" and returns the template to load. The
// template must refer to the data set by that same name.
std::string Print(TReportPrint::TContext& AContext) {
    TTransportaRestosselDAO dao(AContext.Connection);
    AContext.Report.AddDataSet("frxCds_Padrao", dao.getDatasetMaster(AContext.Params), true);
    return "Rel_RestosInscritosFonte.fr3";
}

}  // namespace TransportaRestosSelDetail

// Falls back to a general sentence when the lock gives no text, so the message is not left blank.
// For entity 12 the result ends in "em andamento.Entidade 12", the same suffix that
// validaImportacaoRestos adds.
std::string TImportacaoTexts::EntidadeOcupada(TImportLockDAO& ALock, TRequestContent& Req,
                                              int AEntidade) {
    std::string text = ALock.verificaImportacao(Req, AEntidade);
    // Trimming serves the test alone: a text of spaces counts as blank, but a real one is returned
    // as it came.
    if (TAscii::Trim(text).empty())
        text = "O sistema verificou que outra importação desta entidade está em andamento";
    return text + ".Entidade " + std::to_string(AEntidade);
}

// Joins the values with single spaces and no quoting. With switch "-x", protocol "P1" and the
// values 1, 2, 3, 2025, 7 and N, it gives "-x P1 -s 1 -e 2 -c 3 -y 2025 -u 7 -t N".
std::string TImportacaoTexts::LoggedCommandLine(
    const std::string& ASwitch, const std::string& AProtocolId, const std::string& ASistema,
    const std::string& AEntidade, const std::string& ACompetencia, const std::string& AExercicio,
    const std::string& AUsuario, const std::string& AConsolidado) {
    return ASwitch + " " + AProtocolId + " -s " + ASistema + " -e " + AEntidade + " -c " +
           ACompetencia + " -y " + AExercicio + " -u " + AUsuario + " -t " + AConsolidado;
}

void TtransportaRestosSelController::Registry() {
    using namespace TransportaRestosSelDetail;
    // The prefix has no closing slash, so it is added here, and both routes share one path and
    // differ by method. GuardedRoute gets the log tag and failure text of each handler.
    for (const TRegisterRoute& route :
         {TRegisterResource::GuardedRoute(TRouteMethod::Get, kPrefix + "/",
                                          "[TtransportaRestosSelController.doList]",
                                          "Falha ao requisitar a Agência", doList),
          TRegisterResource::GuardedRoute(
              TRouteMethod::Post, kPrefix + "/",
              "[TtransportaRestosSelController.doInsertUpdateConciliacao]",
              "Não foi possível importar os restos.", doInsertUpdateConciliacao)})
        TRegisterResource::AddRoute(route.Method, route.Path, route.Handler);
}

// Gathers the errors of all items instead of stopping at the first, so the user can correct the
// selection in one pass. Exceptions do not leave this method; they become an error entry in the
// result.
TReturnError TtransportaRestosSelController::validaImportacaoRestos(
    TTransportaRestosselDAO& ADAO, const TTransportaRestosselsDetalhesConciliacao& AModel,
    TRequestContent& Req, IConnection& Aconnection, const std::string& Aconsolidado) {
    TReturnError result;
    try {
        TKvDadosCompetencia context = ContextOf(Req);
        // The entities this import covers, from the "consolidado" choice and the context's entity;
        // the set makes the test for each item quick.
        const std::vector<int> own = ADAO.Lock().Entidades(Aconsolidado, context.entidade);
        const std::set<int> importEntities(own.begin(), own.end());
        std::vector<int> entities;
        for (const auto& item : AModel.FTransportaRestosselImportacao) {
            if (item->Femp_ano < 1)
                result.add(item.get(), "emp_ano", "O campo emp_ano está em branco.");
            if (item->Femp_n_empenho < 1)
                result.add(item.get(), "emp_n_empenho", "O campo emp_n_empenho está em branco.");
            if (item->Fent_codigo < 1)
                result.add(item.get(), "ent_codigo", "O campo ent_codigo está em branco.");
            if (item->Fexe_ano < 1)
                result.add(item.get(), "exe_ano", "O campo exe_ano está em branco.");
            // A code below 1 was reported just above, so it is skipped here and the field does not
            // get two errors.
            if (item->Fent_codigo >= 1 && !importEntities.count(item->Fent_codigo))
                // The commitment must belong to an entity this import locks and may act on.
                result.add(item.get(), "ent_codigo",
                           "A entidade " + std::to_string(item->Fent_codigo) +
                               " não faz parte desta importação.");
            // The search needs both number and year; when either is blank, the item already has
            // its error and the search is skipped.
            if (item->Femp_n_empenho >= 1 && item->Femp_ano >= 1 &&
                TLibValida::VerificaTemEmpenhoTransportadoRestosNoExercicio(
                    item->Femp_n_empenho, item->Femp_ano, Aconnection, Req, item->Fent_codigo))
                result.add(item.get(), "emp_n_empenho",
                           "Este empenho " + std::to_string(item->Femp_n_empenho) + "/" +
                               std::to_string(item->Femp_ano) +
                               " já foi transportado para restos na entidade " +
                               item->Fent_nome + " e não é possível realizar esta operação");
            // Keeps each entity once, in order of appearance: items of entities 5, 7 and 5 leave 5
            // and 7, so each lock is asked for once. Entities that failed the membership test are
            // included too.
            if (item->Fent_codigo >= 1 &&
                std::find(entities.begin(), entities.end(), item->Fent_codigo) == entities.end())
                entities.push_back(item->Fent_codigo);
        }
        // A held lock concerns the whole entity and not one commitment, so its error is added
        // without an item.
        for (int entity : entities) {
            const std::string text = ADAO.Lock().HeldBy(Req, entity);
            if (!text.empty())
                result.add(nullptr, "transportaSaldo", text + ".Entidade " + std::to_string(entity));
        }
        result.status = result.errorCount() == 0;
    } catch (const std::exception& e) {
        // The exception skipped the assignment above, so the refusal is set here. Errors gathered
        // before it stay in the result.
        result.status = false;
        result.add(nullptr, "undefined", e.what());
    }
    return result;
}

// Validation ends before Run is called, so a refused selection returns its errors without any
// commitment being carried. The callbacks refer to locals of this method and must not be kept
// after Run returns.
TReturnError TtransportaRestosSelController::doSaveImportacao(
    TRequestContent& Req, TTransportaRestosselsDetalhesConciliacao& AModel,
    IConnection& Aconnection) {
    TKvDadosCompetencia context = ContextOf(Req);
    TTransportaRestosselDAO dao(Aconnection);
    TReturnError result;
    if (AModel.FTransportaRestosselImportacao.empty()) {
        // Nothing chosen: the job ends refused, with no entry.
        result.status = false;
        return result;
    }
    // The same text goes to the validation and to Run, so both start from the same choice of
    // entities.
    const std::string consolidado = Req.query.Value("consolidado");
    result = validaImportacaoRestos(dao, AModel, Req, Aconnection, consolidado);
    if (!result.status)
        return result;
    const int exercicio = context.exercicio;
    return TYearOpeningImport::Run(
        Req, Aconnection, dao.Lock(), context, consolidado,
        {.StartTag = "[TTransportaRestosselsDetalhesConciliacao.conciliacao]",
         .ReleaseTag = "[TtransportaRestosSelController.doSaveImportacao]",
         .MarkUpdate = [&](int AExercicio) { dao.dosetAtualizacao(AExercicio); },
         .Units =
             [&] {
                 // One unit of work per chosen commitment, in the order of the selection; building
                 // the list carries nothing yet.
                 std::vector<std::function<void()>> units;
                 // The item is captured by copy because the loop variable is gone when the unit
                 // runs; a reference to it would dangle. The DAO and the context outlive the units
                 // and are captured by reference.
                 for (const auto& item : AModel.FTransportaRestosselImportacao)
                     units.push_back(
                         [&, item] { dao.doTransportaRestos(*item, exercicio, context.idusuario); });
                 return units;
             },
         .Success =
             [&] {
                 // The books are generated from the first day of the exercise: 2025 gives
                 // "01/01/2025". The call uses the import's own connection, and its result is what
                 // the callback returns.
                 return TLibValida::Gerar_livros_balanco({
                     .Data = "01/01/" + std::to_string(exercicio),
                     .Tabela = 4,
                     .CargaInicial = true,
                     .Entidade = context.entidade,
                     .EntidadeRequisicao = context.entidade,
                     .Exercicio = exercicio,
                     .Usuario = context.idusuario,
                     .NomeUsuario = context.user,
                     .Geracao = true,
                     .Requisicao = Req,
                     .Conexao = &Aconnection,
                 });
             }},
        std::move(result));
}

// Turns a standard exception into a TReportError with the same message, so callers can handle
// report failures through one type.
void TtransportaRestosSelController::doPrint(TLibFastReport& objReport,
                                             TReportParams& AReportParams) {
    try {
        TReportPrint::Run(objReport, AReportParams, TransportaRestosSelDetail::Print);
    } catch (const std::exception& e) {
        throw TReportError(e.what());
    }
}

// Connects doPrint to its print tag; this must run before a report request can find the operation.
void TtransportaRestosSelController::RegisterReportOperations() {
    TReportOperations::Register(TPrintTags{402}, doPrint);
}
