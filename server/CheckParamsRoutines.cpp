// The job routines of the book generation, the balance update and the three lot saves (the
// R-4000 assessment, the bank reconciliation and the decree lots). See CheckParams.hpp.

#include <cstdio>

#include "domain/accounting/EncerramentoBalancoController.hpp"
#include "domain/accounting/LibValida.hpp"
#include "domain/accounting/RegistroGeracaoDAO.hpp"
#include "domain/accounting/TransportaRestosSelController.hpp"
#include "domain/accounting/TransportaSaldoInicialController.hpp"
#include "domain/budget/ConDecretosController.hpp"
#include "domain/budget/ConDecretosLote.hpp"
#include "domain/lots/IpcLoteController.hpp"
#include "domain/payments/ConPagamentoController.hpp"
#include "domain/payments/PaymentsRegistrations.hpp"
#include "domain/reinf/ReinfR4000Controller.hpp"
#include "domain/restos_payments/ConPagamentoRestosController.hpp"
#include "domain/treasury/ConCcLancamentosController.hpp"
#include "esfinge/EsfingeListEventosController.hpp"
#include "framework/Ascii.hpp"
#include "framework/DateTime.hpp"
#include "framework/IndexStatistics.hpp"
#include "framework/Json.hpp"
#include "framework/LibFunctionsDatabase.hpp"
#include "framework/LibRtti.hpp"
#include "framework/LocalStorage.hpp"
#include "framework/Logs.hpp"
#include "framework/SystemConfig.hpp"
#include "reports/PrintReportController.hpp"
#include "reports/RelatoriosPublicacaoController.hpp"
#include "reports/ReportsRegistrations.hpp"
#include "server/CheckParams.hpp"
#include "server/core/JobState.hpp"
#include "server/core/KvDadosCompetencia.hpp"
#include "server/core/ProtocolRequest.hpp"
#include "server/core/RequestContent.hpp"
#include "server/core/StatusProtocol.hpp"
#include "signatures/ViDoziController.hpp"

namespace CheckParamsRoutines {

// The request of the PCASP inconsistency report that a failed generation hands the client.
std::string InconsistencyReport(const TRequestContent& AContext) {
    const TKvDadosCompetencia values = ContextOf(AContext);
    const TCheckParams::TMonthDates dates = TCheckParams::MonthDates(values.competencia, values.exercicio);
    return TJson{{"tagRelatorio", 283},
                 {"titleRelatorio", "Relatório de Inconsistencia PCASP"},
                 {"entidadeSelecionada", values.entidade},
                 {"strentidadesselecionadas", values.entidade},
                 {"mesSelecionado", values.competencia},
                 {"mes1", values.competencia},
                 {"mes2", values.competencia},
                 {"path", "Nova Contabilidade"},
                 {"dataInicial", dates.Inicial},
                 {"dataFinal", dates.Final},
                 {"dataAssinatura", dates.Final},
                 {"sistema", Settings().SystemCode},
                 {"tipoRelPcasp", 0}}
        .dump();
}

// The R-4000 report of an assessment: its month comes from the assessment, not the context.
std::string ReinfReport(const TRequestContent& AContext, const TReinfR4000Detalhe& AModel) {
    const TKvDadosCompetencia values = ContextOf(AContext);
    const int month = AModel.Fmes == kNullInt ? 0 : AModel.Fmes;
    const TCheckParams::TMonthDates dates = TCheckParams::MonthDates(month, values.exercicio);
    return TJson{{"tagRelatorio", 411},
                 {"titleRelatorio", "Pagamentos/Créditos a Beneficiário - REINF"},
                 {"entidadeSelecionada", values.entidade},
                 {"strentidadesselecionadas", values.entidade},
                 {"mesSelecionado", values.competencia},
                 {"mes1", month},
                 {"mes2", month},
                 {"path", "Reinf"},
                 {"emp1", 0},
                 {"emp2", 999999999},
                 {"cred1", 0},
                 {"cred2", 999999999},
                 {"desp1", 0},
                 {"desp2", 999999999},
                 {"dataInicial", dates.Inicial},
                 {"dataFinal", dates.Final},
                 {"dataAssinatura", dates.Final},
                 {"entidadeReinf", AModel.Fent_codigo == kNullInt ? 0 : AModel.Fent_codigo},
                 {"LoteEmpenho1", 0},
                 {"LoteEmpenho2", 999999}}
        .dump();
}

void Log(const std::string& ATag, const std::string& AText) {
    TLibFunctions::PrintLogs(Tlogs{ATag, AText}, Settings().ShowLogs);
}

void Update(TCheckParams::TJobProtocol& AJob, TtypeProcesso AKind) {
    TProtocolRequestController::UpdateProtocol(*AJob.Context, *AJob.Row, AJob.Connection.get(),
                                               AKind, TtypeMessage::tmPrivate, false);
}

// The stored launching request's body becomes the context's body.
void TakeStoredBody(TCheckParams::TJobProtocol& AJob) {
    if (AJob.Row->Frequest_content)
        AJob.Context->body = AJob.Row->Frequest_content->Fbody;
}

// What sets a lot routine apart: its tag and texts, the model it binds and the domain call.
struct TLotRoutine {
    std::string Tag;
    std::string StartText;  // empty: no start line
    std::string NoModelText;
    bool SetsEndDate = false;
};

// The frame of the three lot routines. ASave binds the stored body to the routine's model
// (false when it gives none), calls the domain routine into AResult and, on success, sets the
// row's response and answers the kind of the update.
void RunLot(const TLotRoutine& ARoutine,
            const std::function<bool(TCheckParams::TJobProtocol&, TReturnError&, TtypeProcesso&)>&
                ASave) {
    if (!ARoutine.StartText.empty())
        Log(ARoutine.Tag, ARoutine.StartText);
    TCheckParams::ChildSetUp();
    Log(ARoutine.Tag, "Configuração dos sistema");
    TCheckParams::TJobProtocol job = TCheckParams::ReachProtocol(false);
    if (!job.Row)
        throw std::runtime_error("Registro não encontrado.");
    Log(ARoutine.Tag, "Get protocolo");
    TakeStoredBody(job);

    auto& row = *job.Row;
    auto finish = [&](int AStatus, TtypeProcesso AKind) {
        row.Fstatus = AStatus;
        if (ARoutine.SetsEndDate)
            row.Fdata_fim = TCheckParams::Today();
        Update(job, AKind);
    };

    TReturnError result;
    TtypeProcesso successKind = TtypeProcesso::tpInfo;
    bool bound = false;
    try {
        Log(ARoutine.Tag, "inicio da validação de dados");
        bound = ASave(job, result, successKind);
    } catch (const std::exception& e) {
        // The domain routine failed: the protocol says why instead of staying open.
        TLibFunctions::PrintLogs(Tlogs{ARoutine.Tag, e.what()}, true);
        row.Fresponse_content = TJson{{"Error", e.what()}}.dump();
        finish(kProtocolFailed, TtypeProcesso::tpInfo);
        return;
    }
    if (!bound) {
        Log(ARoutine.Tag, ARoutine.NoModelText);
        row.Fresponse_content = TJson{{"Error", "Protocolo não localizado"}}.dump();
        finish(kProtocolFailed, TtypeProcesso::tpInfo);
        return;
    }
    if (result.status) {
        Log(ARoutine.Tag, "validou status");
        TIndexStatistics::AfterBulkChange();
        finish(kProtocolFinished, successKind);
    } else {
        Log(ARoutine.Tag, "não validou status");
        row.Fresponse_content = result.error(tcString);
        finish(kProtocolFailed, TtypeProcesso::tpInfo);
    }
}

// The stored body bound to a lot's model; none when the body is not a JSON object.
template <typename T>
std::shared_ptr<T> BindLot(const std::string& ABody) {
    if (!TJsonText::Parse(ABody).is_object())
        return nullptr;
    return JsonStringToModel<T>(ABody);
}

// Ends a generation's protocol that the subsystem left open.
void EndOpenProtocol(const std::string& AProtocolId, const std::string& AMessage) {
    TCheckParams::FailProtocol(AProtocolId, AMessage);
}

// The end of a run under the generation lock, whatever its outcome: the heartbeat stops and the
// lock of the run's protocol goes (the generation and the balance update give it back
// themselves; a run that failed before or around them must not hold the entity and exercise
// until the lock turns stale). A failure is logged under ATag.
void EndLockedRun(const std::string& ATag) {
    TCheckParams::StopHeartbeat();
    try {
        auto connection = TLibFunctionsDatabase::newConnection();
        TRegistroGeracaoDAO(*connection).DeleteLockOfProtocol(TJobState::Word(TJobState::kProtocol));
    } catch (const std::exception& e) {
        TLibFunctions::PrintLogs(Tlogs{ATag, e.what()}, true);
    }
}

// The end of a generation, whatever its outcome: the run's lock goes and the queue row goes,
// so that the next waiting row can run.
void EndQueueRun() {
    EndLockedRun("[TCheckParams.contabilizar1 - Lock]");
    const std::string queueRow = TJobState::CurrentQueueRow();
    if (!queueRow.empty())
        TLocalStorage("").Remove(queueRow);
    TJobState::SetCurrentQueueRow("");
}

}  // namespace CheckParamsRoutines

TCheckParams::TMonthDates TCheckParams::MonthDates(int AMonth, int AYear) {
    const int month = AMonth < 1 ? 1 : (AMonth > 12 ? 12 : AMonth);
    char first[16], last[16];
    std::snprintf(first, sizeof first, "01/%02d/%04d", month, AYear);
    std::snprintf(last, sizeof last, "%02d/%02d/%04d", DaysInMonth(AYear, month), month, AYear);
    return {first, last};
}

std::string TCheckParams::Today() {
    return FormatDateTime("dd/mm/yyyy", TDateTime::Now());
}

TJobDomainCalls& TCheckParams::DomainCalls() {
    static TJobDomainCalls calls{
        [](TRequestContent& req, const std::string& id) {
            TEncerramentoBalancoController::create(req)->EncerraBalanco(req, id);
        },
        [](TRequestContent& req, const std::string& id) {
            TEncerramentoBalancoController::create(req)->AtualizaSaldo(req, id);
        },
        TReinfR4000Controller::doSave,
        TConCcLancamentosController::doSaveConciliacao,
        TConDecretosController::doSaveLote,
        TConPagamentoController::doSaveLote,
        TConPagamentoRestosController::doSaveLote,
        TIpcLoteController::doSaveIpcLote,
        TIpcLoteController::doSaveEstornarLote,
        TEsfingeListEventosControllerClass::doSendProtocolo,
        [](TRequestContent& context, const std::string& id) {
            TPrintReportController(context).print(id);
        },
        TrelatoriosPublicacaoController::doPublicacao,
        TViDoziController::MakeRelatorios,
        TViDoziController::makeTokenLx,
        TtransportaRestosSelController::doSaveImportacao,
        TTransportaSaldoInicialController::doSaveImportacao,
        TLibValida::Gerar_RegistroContabilizacao,
    };
    return calls;
}

void TCheckParams::contabilizar1() {
    using namespace CheckParamsRoutines;
    const std::string protocolId = TJobState::Word(TJobState::kProtocol);
    std::string printFlag = TJobState::Word(TJobState::kValue);
    if (printFlag.empty())
        printFlag = "s";
    try {
        TJobProtocol job = ReachProtocol(true);
        if (!job.Row)
            throw std::runtime_error("Registro não encontrado.");
        TakeStoredBody(job);
        onTimerExecute();
        try {
            if (TAscii::Lower(TJobState::Word(TJobState::kSwitch)) == "-esfinge")
                TakeLock(job);
            DomainCalls().EncerraBalanco(*job.Context, protocolId);
            job.Row = TProtocolRequestController::GetProtocol(protocolId, job.Connection.get());
            if (job.Row && job.Row->Fstatus == kProtocolFailed && TAscii::Lower(printFlag) == "s") {
                job.Row->Fresponse_content = InconsistencyReport(*job.Context);
                Update(job, TtypeProcesso::tpCallReport);
            }
            EndOpenProtocol(protocolId, "A geração terminou sem informar o resultado.");
        } catch (const std::exception& e) {
            TLibFunctions::PrintLogs(Tlogs{"[TCheckParams.contabilizar]", e.what()}, true);
            EndOpenProtocol(protocolId, e.what());
        }
    } catch (...) {
        EndQueueRun();
        throw;
    }
    EndQueueRun();
}

void TCheckParams::atualizarSaldos() {
    using namespace CheckParamsRoutines;
    ChildSetUp();
    TJobProtocol job = ReachProtocol(true);
    if (!job.Row)
        throw std::runtime_error("Registro não encontrado.");
    job.Context->query["entidade"] = TJobState::Word(TJobState::kEntity);
    job.Context->query["exercicio"] = TJobState::Word(TJobState::kExercise);
    TakeStoredBody(job);
    const std::string protocolId = TJobState::Word(TJobState::kProtocol);
    onTimerExecute();
    try {
        DomainCalls().AtualizaSaldo(*job.Context, protocolId);
        EndOpenProtocol(protocolId, "A atualização de saldos terminou sem informar o resultado.");
    } catch (const std::exception& e) {
        TLibFunctions::PrintLogs(Tlogs{"[TCheckParams.atualizarSaldos]", e.what()}, true);
        EndOpenProtocol(protocolId, e.what());
    }
    EndLockedRun("[TCheckParams.atualizarSaldos - Lock]");
}

void TCheckParams::apuraR4000() {
    using namespace CheckParamsRoutines;
    RunLot({"[TCheckParams.apuraR4000]", "Início do processo dos Lotes", "Erro ao gerar os lotes"},
           [](TJobProtocol& job, TReturnError& result, TtypeProcesso& kind) {
               const TJson body = TJsonText::Parse(job.Context->body);
               if (!body.is_object())
                   return false;
               auto model = TReinfR4000Detalhe::FromJson(body);
               result = DomainCalls().ApuraR4000(*model, *job.Connection, *job.Context);
               if (result.status)
                   job.Row->Fresponse_content = ReinfReport(*job.Context, *model);
               kind = TtypeProcesso::tpCallReport;
               return true;
           });
}

void TCheckParams::conciliacaoBancaria() {
    using namespace CheckParamsRoutines;
    RunLot({"[TCheckParams.conciliacaoBancaria]", "Início do processo de conciliação bancária",
            "Erro ao gerar a conciliação"},
           [](TJobProtocol& job, TReturnError& result, TtypeProcesso& kind) {
               auto model =
                   BindLot<TConCcLancamentossDetalhesConciliacao>(job.Context->body);
               if (!model)
                   return false;
               result = DomainCalls().Conciliacao(*job.Context, *model, *job.Connection);
               kind = TtypeProcesso::tpInfo;
               return true;
           });
}

void TCheckParams::decretoLotes() {
    using namespace CheckParamsRoutines;
    RunLot({"[TCheckParams.decretoLotes]", "", "Erro ao gerar a alteração de decretos em lote",
            true},
           [](TJobProtocol& job, TReturnError& result, TtypeProcesso& kind) {
               auto model = BindLot<TCondecretossDetalhesLote>(job.Context->body);
               if (!model)
                   return false;
               result = DomainCalls().DecretoLote(*job.Context, *model, *job.Connection);
               if (result.status)
                   job.Row->Fresponse_content =
                       "Processo de alteração de decretos em lote Finalizado.";
               kind = TtypeProcesso::tpInfo;
               return true;
           });
}
