/*
 * Serves the opening-balance import from its HTTP routes to its background job and its report. The
 * POST route hands over to TYearOpeningImport::Launch; the job's work is in doSaveImportacao,
 * which validates first and then gives TYearOpeningImport::Run the steps as callbacks. Validation
 * and import take their entities from different lists, because an entity already sent has to
 * refuse the import. When something inconsistent is left, the success text is itself a report
 * request, whose tag 367 leads back to doPrint.
 */
#include "domain/accounting/TransportaSaldoInicialController.hpp"

#include <stdexcept>

#include "domain/accounting/LibValida.hpp"
#include "domain/accounting/TransportaRestosSelController.hpp"
#include "domain/accounting/YearOpeningImport.hpp"
#include "domain/entities/ConEntidadeDAO.hpp"
#include "framework/Ascii.hpp"
#include "framework/Json.hpp"
#include "framework/LibFunctionsDatabase.hpp"
#include "framework/LibRtti.hpp"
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

namespace TransportaSaldoInicialDetail {

const std::string kPrefix = "api/v1/torvane/contabil/importacaosaldosiniciais";
const std::string kJobTag = "[TCheckParams.importacaosaldosiniciais]";
const std::string kSaveTag = "[TTransportaSaldoInicialController.doSaveImportacao]";

// The filter of the opening month's status row of an entity and exercise.
std::string OpeningMonth(int AEntidade, int AExercicio) {
    // Begins with AND because it extends a condition that is already there. Entity 3 and exercise
    // 2024 select ENT_CODIGO=3, mes = 0 and EXE_ANO = 2024. Both values are integers, so they need
    // no quoting.
    return " AND ENT_CODIGO=" + std::to_string(AEntidade) + " AND  mes = 0  " +
           " AND EXE_ANO = " + std::to_string(AExercicio);
}

void doListProtocolo(THorseRequest& Req, THorseResponse& Res) {
    auto connection = TLibFunctionsDatabase::newConnection(Req);
    TKvDadosCompetencia context = ContextOf(Req);
    // verifica_protocolo gives true while the month is still open, hence the negation: the answer
    // is true once it was sent.
    const bool sent = !TLibValida::verifica_protocolo(
        "CON_NCGERACAO_LIVROS", OpeningMonth(context.entidade, context.exercicio), "",
        *connection);
    Res.Status(200).Send(TReturnDefault::getReturn(Req, true, TJson{{"protocolo", sent}}, ""));
}

void doInsertUpdateConciliacao(THorseRequest& Req, THorseResponse& Res) {
    // The converted model is dropped: the callback serves only to make a body that cannot be
    // converted raise its exception. The import itself works from the request's context and query.
    TYearOpeningImport::Launch(Req, Res, "-importacaosaldosiniciais", kJobTag,
                               [](const TJson& ABody) { JsonToModel<TTransportaSaldoinicial>(ABody); });
}

std::string Print(TReportPrint::TContext& AContext) {
    TTransportaSaldoInicialDAO dao(AContext.Connection);
    // The layout finds its data by these names, so they must stay as they are in the .fr3 file:
    // the opening-balance notes go in as frxCds_Padrao_1, the inconsistent balances as
    // frxCds_Padrao.
    AContext.Report.AddDataSet("frxCds_Padrao_1", dao.getDatasetMasterData(AContext.Params))
        .AddDataSet("frxCds_Padrao", dao.getDatasetMaster(AContext.Params), true);
    return "Rel_Saldo_Inicial_Inconsistente.fr3";
}

// The report request of the inconsistencies of the import's exercise.
std::string InconsistencyReport(const TKvDadosCompetencia& AContext) {
    const std::string year = std::to_string(AContext.exercicio);
    // The tag must equal the one registered in RegisterReportOperations, or the request does not
    // reach doPrint. The dates cover January of the exercise: 01/01/2024 to 31/01/2024 for 2024.
    return TJson{{"tagRelatorio", 367},
                 {"titleRelatorio", "Importação de saldos iniciais"},
                 {"entidadeSelecionada", AContext.entidade},
                 {"mesSelecionado", AContext.competencia},
                 {"path", "Importacao"},
                 {"dataInicial", "01/01/" + year},
                 {"dataFinal", "31/01/" + year},
                 {"anoSelecionado", AContext.exercicio}}
        .dump();
}

}  // namespace TransportaSaldoInicialDetail

void TTransportaSaldoInicialController::Registry() {
    using namespace TransportaSaldoInicialDetail;
    // Each route carries its own log tag and the failure text for its client; a new endpoint is
    // one more entry in this list.
    for (const TRegisterRoute& route :
         {TRegisterResource::GuardedRoute(TRouteMethod::Get, kPrefix + "/verificaProtocolo",
                                          "[TTransportaSaldoInicialController.doListProtocolo]",
                                          "Falha ao verificar o protocolo da Carga Inicial ",
                                          doListProtocolo),
          TRegisterResource::GuardedRoute(
              TRouteMethod::Post, kPrefix + "/",
              "[TTransportaSaldoInicialController.doInsertUpdateConciliacao]",
              "Não foi possível importar os saldos iniciais.", doInsertUpdateConciliacao)})
        TRegisterResource::AddRoute(route.Method, route.Path, route.Handler);
}

TReturnError TTransportaSaldoInicialController::validaImportacaoSaldos(
    TTransportaSaldoInicialDAO& ADAO, IConnection& Aconnection, const std::string& Aconsolidado,
    TRequestContent& Req) {
    using namespace TransportaSaldoInicialDetail;
    // Declared outside the try, so that refusals gathered before an exception stay in the result
    // next to the "undefined" entry.
    TReturnError result;
    try {
        TKvDadosCompetencia context = ContextOf(Req);
        // The entities the import locks, those whose opening month was sent included: the
        // walk's list leaves those out, and they must refuse the import, not be skipped.
        {
            for (const int code : ADAO.Lock().Entidades(Aconsolidado, context.entidade)) {
                // A refusal does not end the loop. With entities 1 and 2 both sent, the user gets
                // two entries in one answer instead of meeting the second after settling the
                // first.
                if (!TLibValida::verifica_protocolo("CON_NCGERACAO_LIVROS",
                                                    OpeningMonth(code, context.exercicio), "",
                                                    Aconnection))
                    result.add(nullptr, "protocolo",
                               "Não é possível realizar esta operação, pois a competência da "
                               "carga inicial da entidade " +
                                   std::to_string(code) + " já foi protocolada no TCE. ");
                // An empty text means that no import holds the entity. This is only a check and
                // takes nothing; the lock itself is left to the run that follows.
                const std::string text = ADAO.Lock().HeldBy(Req, code);
                if (!text.empty())
                    result.add(nullptr, "transportaSaldo",
                               text + ".Entidade " + std::to_string(code));
                // A balance the new exercise's chart cannot take would fail the opening
                // load's book generation: the import names its account and writes nothing.
                for (const std::string& account :
                     ADAO.ContasForaDoPlano(context.exercicio, code))
                    result.add(nullptr, "planoContas", account);
            }
        }
        // Any entry refuses the whole import, even if it concerns a single entity among many.
        result.status = result.errorCount() == 0;
    } catch (const std::exception& e) {
        result.status = false;
        result.add(nullptr, "undefined", e.what());
    }
    return result;
}

// The job's body. The model parameter is unnamed because nothing in it is used: exercise and user
// come from the request's context, the scope from its query.
TReturnError TTransportaSaldoInicialController::doSaveImportacao(TRequestContent& Req,
                                                                 TTransportaSaldoinicial&,
                                                                 IConnection& Aconnection,
                                                                 const std::string& AidProtocol) {
    using namespace TransportaSaldoInicialDetail;
    TKvDadosCompetencia context = ContextOf(Req);
    TTransportaSaldoInicialDAO dao(Aconnection);
    // The protocol can come back null, and the import then runs without progress messages; each
    // use below therefore tests it first.
    auto protocol = TProtocolRequestController::GetProtocol(AidProtocol, nullptr);
    // Changes the object in memory only; this method sends it on with the first UpdateProtocol
    // call, when an entity's turn comes.
    if (protocol)
        protocol->Fstatus = kProtocolRunning;
    const std::string consolidado = Req.query.Value("consolidado");
    // Must come before Run: a refusal returns here, before the source breakdowns are copied or any
    // balance is imported.
    TReturnError result = validaImportacaoSaldos(dao, Aconnection, consolidado, Req);
    if (!result.status)
        return result;
    const int exercicio = context.exercicio;
    // The callbacks hold this method's locals by reference (dao, context, protocol, consolidado),
    // so they must be called before it returns and must not be stored for later.
    return TYearOpeningImport::Run(
        Req, Aconnection, dao.Lock(), context, consolidado,
        {.StartTag = kSaveTag,
         .ReleaseTag = kSaveTag,
         .MarkUpdate = [&](int AExercicio) { dao.dosetAtualizacao(AExercicio); },
         .Units =
             [&] {
                 std::vector<std::function<void()>> units;
                 // Read when the units are asked for, not when the callbacks are built. A null
                 // list means no entity to import and gives an empty vector.
                 const auto entities =
                     TConEntidadeDAO(Aconnection).getEntidadesByConsolidacao(Req, consolidado);
                 if (!entities)
                     return units;
                 for (const auto& entity : entities->Items)
                     units.push_back([&, entity] {
                         if (protocol) {
                             // Written before the entity's import, so the protocol names the
                             // entity in progress, not the last one finished.
                             protocol->Fresponse_content =
                                 "Importanto os saldos iniciais da entidade " + entity->Fent_nome;
                             TProtocolRequestController::UpdateProtocol(
                                 Req, *protocol, nullptr, TtypeProcesso::tpInfo,
                                 TtypeMessage::tmGroup, false);
                         }
                         dao.doTransportaSaldoInicial(Req, entity->Fent_codigo);
                     });
                 return units;
             },
         .Success =
             [&] {
                 // An empty text means there is nothing to report. The entity counts only when
                 // consolidado is "N"; otherwise the check covers the consolidated entities.
                 return dao.doImprimeRelatorios(exercicio, context.entidade, consolidado)
                            ? InconsistencyReport(context)
                            : std::string();
             }},
        std::move(result));
}

void TTransportaSaldoInicialController::doPrint(TLibFastReport& objReport,
                                                TReportParams& AReportParams) {
    try {
        TReportPrint::Run(objReport, AReportParams, TransportaSaldoInicialDetail::Print);
    } catch (const std::exception& e) {
        // Only the message is kept; whatever the exception's type was, the caller gets a
        // TReportError.
        throw TReportError(e.what());
    }
}

void TTransportaSaldoInicialController::RegisterReportOperations() {
    TReportOperations::Register(TPrintTags{367}, doPrint);
}
