// The batch job frame, the year-opening imports, the payment lot jobs and the sibling-system
// lot jobs (see CheckParams.hpp): the routine binds the
// stored body to its model, calls its subsystem, writes result and report request into the
// protocol and asks the program's own book-generation route to regenerate the books.

#include "domain/accounting/LibValida.hpp"
#include "domain/accounting/TransportaRestosSelController.hpp"
#include "domain/accounting/TransportaSaldoInicialController.hpp"
#include "domain/entities/ConEntidadeDAO.hpp"
#include "domain/lots/IpcLoteController.hpp"
#include "domain/payments/ConPagamentoController.hpp"
#include "domain/payments/PaymentsRegistrations.hpp"
#include "domain/restos_payments/ConPagamentoRestosController.hpp"
#include "framework/Ascii.hpp"
#include "framework/DateTime.hpp"
#include "framework/HttpClient.hpp"
#include "framework/IndexStatistics.hpp"
#include "framework/Json.hpp"
#include "framework/LibRtti.hpp"
#include "framework/Logs.hpp"
#include "framework/StrictNumber.hpp"
#include "framework/SystemConfig.hpp"
#include "server/CheckParams.hpp"
#include "server/LibCallHorse.hpp"
#include "server/core/JobState.hpp"
#include "server/core/KvDadosCompetencia.hpp"
#include "server/core/ProtocolRequest.hpp"
#include "server/core/RequestContent.hpp"
#include "server/core/StatusProtocol.hpp"

namespace CheckParamsBatch {

// What sets a batch job apart from the frame.
struct TBatchJob {
    std::string Tag;
    std::string StartText;
    std::string NoModelText;
    std::string SuccessText;
    bool Payment = false;  // the payment lots: end dates, group messages and the closing step
    // Binds the stored body and calls the subsystem; false when the body gives no model.
    std::function<bool(TCheckParams::TJobProtocol&, TReturnError&)> Save;
    // The report request of a successful run; none: the row keeps the success text.
    std::function<std::optional<std::string>(const TCheckParams::TJobProtocol&)> Report;
    // The query name of the generation route's print flag.
    std::string PrintQueryName = "imprimerelatorio";
    // The year-opening imports: the consolidation flag goes into the context and the
    // generation call carries competência "0".
    bool Import = false;
    // The book generation after a successful run; empty: one call with the run's request.
    std::function<void(TCheckParams::TJobProtocol&, const TReturnError&)> Generate;
};

void Log(const std::string& ATag, const std::string& AText) {
    TLibFunctions::PrintLogs(Tlogs{ATag, AText}, Settings().ShowLogs);
}

void Update(TCheckParams::TJobProtocol& AJob, TtypeProcesso AKind, TtypeMessage AMessage) {
    TProtocolRequestController::UpdateProtocol(*AJob.Context, *AJob.Row, AJob.Connection.get(),
                                               AKind, AMessage, false);
}

// The stored body bound to a job's model; none when the body is not a JSON object.
template <typename T>
std::shared_ptr<T> Bind(const std::string& ABody) {
    if (!TJsonText::Parse(ABody).is_object())
        return nullptr;
    return JsonStringToModel<T>(ABody);
}

// The book-generation answer of a job: the object {"processoContabilizacao": request}, an empty
// object when the run gives no request (a lot reversal; an import whose exercise has no month to
// generate), so the text always reads as JSON.
std::string GenerationAnswer(const std::string& AGeneration) {
    return "{\"processoContabilizacao\": " +
           (TAscii::Trim(AGeneration).empty() ? std::string("{}") : AGeneration) + "}";
}

// The request of the program's own book-generation route for what the job saved. It only
// stores a protocol and starts a job, so its answer is not waited for long nor examined; a
// failure is logged and the job goes on.
void CallGeneration(TCheckParams::TJobProtocol& AJob, const TBatchJob& ABatch,
                    const std::string& AGeneration, int AEntity) {
    const std::string& ATag = ABatch.Tag;
    const std::string competencia =
        ABatch.Import ? std::string("0") : TJobState::Word(TJobState::kCompetencia);
    const TKvDadosCompetencia values = ContextOf(*AJob.Context);
    const std::string endpoint = "api/v1/torvane/contabil/contabilizar?entidade=" +
                                 std::to_string(AEntity) +
                                 "&exercicio=" + std::to_string(values.exercicio) +
                                 "&idusuario=" + TJobState::Word(TJobState::kUser) +
                                 "&" + ABatch.PrintQueryName + "=n";
    const std::string body = GenerationAnswer(AGeneration);
    TLibFunctions::PrintLogs(Tlogs{ATag, endpoint, body}, Settings().ShowLogs);
    try {
        const auto entity = TStrictNumber::ToInt64(TJobState::Word(TJobState::kEntity));
        if (!entity)
            throw std::invalid_argument("Entidade inválida: '" +
                                        TJobState::Word(TJobState::kEntity) + "'");
        TRecSendRequest request = TLibCallHorse::makeParams(
            TTipoRequisicao::trPost, endpoint, body, *AJob.Connection,
            static_cast<int>(*entity), Settings().SystemCode, *AJob.Context);
        request.TimeOut = 3000;
        request.TerminarComBarra = false;
        request.FHeader->push_back("AUTHORIZATION=" + AJob.Context->header.Value("authorization"));
        request.FHeader->push_back("sistema=" + std::to_string(Settings().SystemCode));
        request.FHeader->push_back("entidade=" + TJobState::Word(TJobState::kEntity));
        request.FHeader->push_back("competencia=" + competencia);
        request.FHeader->push_back("exercicio=" + TJobState::Word(TJobState::kExercise));
        request.FHeader->push_back("idusuario=" + TJobState::Word(TJobState::kUser));
        TLibFunctions::sendRequest(request, true);
    } catch (const std::exception& e) {
        TLibFunctions::PrintLogs(Tlogs{ATag, e.what()}, Settings().ShowLogs);
    }
}

// The payment lots end every run that found its protocol with the closing text, sent as a
// call-back; the status stays what the run left.
void Closing(TCheckParams::TJobProtocol& AJob, const TBatchJob& ABatch) {
    AJob.Row->Fresponse_content = "{ \"pagamentoLote\": \"2\" }";
    Log(ABatch.Tag, AJob.Row->Marshal().dump());
    Update(AJob, TtypeProcesso::tpCallBack, TtypeMessage::tmGroup);
}

void RunBatch(const TBatchJob& ABatch) {
    Log(ABatch.Tag, ABatch.StartText);
    TCheckParams::ChildSetUp();
    Log(ABatch.Tag, "Configuração dos sistema");
    TCheckParams::TJobProtocol job = TCheckParams::ReachProtocol(false);
    if (!job.Row)
        throw std::runtime_error("Registro não encontrado.");
    Log(ABatch.Tag, "Get protocolo");
    if (ABatch.Import) {
        const std::string flag = TJobState::Word(TJobState::kValue);
        job.Context->header["consolidado"] = flag;
        job.Context->query["consolidado"] = flag;
    }
    if (job.Row->Frequest_content)
        job.Context->body = job.Row->Frequest_content->Fbody;
    auto& row = *job.Row;
    const TtypeMessage resultMessage =
        ABatch.Payment ? TtypeMessage::tmGroup : TtypeMessage::tmPrivate;

    TReturnError result;
    bool bound = false;
    try {
        Log(ABatch.Tag, "inicio da validação de dados");
        bound = ABatch.Save(job, result);
    } catch (const std::exception& e) {
        // The subsystem failed: the protocol says why instead of staying open.
        TLibFunctions::PrintLogs(Tlogs{ABatch.Tag, e.what()}, true);
        row.Fstatus = kProtocolFailed;
        row.Fresponse_content = TJson{{"Error", e.what()}}.dump();
        Update(job, TtypeProcesso::tpInfo, TtypeMessage::tmPrivate);
        if (ABatch.Payment)
            Closing(job, ABatch);
        return;
    }

    if (!bound) {
        Log(ABatch.Tag, ABatch.NoModelText);
        row.Fstatus = kProtocolFailed;
        if (ABatch.Payment)
            row.Fdata_fim = TCheckParams::Today();
        row.Fresponse_content = TJson{{"Error", "Protocolo não localizado"}}.dump();
        Update(job, TtypeProcesso::tpInfo, resultMessage);
    } else if (!result.status) {
        Log(ABatch.Tag, "não validou status");
        row.Fstatus = kProtocolFailed;
        row.Fresponse_content = result.error(tcString);
        Update(job, TtypeProcesso::tpInfo, TtypeMessage::tmPrivate);
    } else {
        Log(ABatch.Tag, "validou status");
        row.Fstatus = kProtocolFinished;
        if (ABatch.Payment)
            row.Fdata_fim = TCheckParams::Today();
        row.Fresponse_content = ABatch.SuccessText;
        Update(job, TtypeProcesso::tpInfo, resultMessage);
        if (const auto report = ABatch.Report(job)) {
            row.Fresponse_content = *report;
            Update(job, TtypeProcesso::tpCallReport, TtypeMessage::tmPrivate);
        }
        TIndexStatistics::AfterBulkChange();
        if (ABatch.Generate)
            ABatch.Generate(job, result);
        else
            CallGeneration(job, ABatch, result.messageSucesso, ContextOf(*job.Context).entidade);
    }
    if (ABatch.Payment)
        Closing(job, ABatch);
}

// The payment note of the lot's payment orders.
std::string PaymentReport(const TCheckParams::TJobProtocol& AJob, int ATipoOp, int AOpInicial,
                          int AOpFinal) {
    const TKvDadosCompetencia values = ContextOf(*AJob.Context);
    const TCheckParams::TMonthDates dates = TCheckParams::MonthDates(values.competencia, values.exercicio);
    return TJson{{"tagRelatorio", 17},
                 {"titleRelatorio", "Nota de Pagamento"},
                 {"entidadeSelecionada", values.entidade},
                 {"mesSelecionado", values.competencia},
                 {"path", "Despesa"},
                 {"tipoOp", ATipoOp},
                 {"op1", AOpInicial},
                 {"op2", AOpFinal},
                 {"dataInicial", dates.Inicial},
                 {"dataFinal", dates.Final},
                 {"dataAssinatura", dates.Final},
                 {"tipo_op", ATipoOp},
                 {"flagExtOrc", ATipoOp},
                 {"orgao1", "00"},
                 {"orgao2", "99"},
                 {"unidade1", "000"},
                 {"unidade2", "999"},
                 {"Natdesp1", 0},
                 {"Natdesp2", 999999}}
        .dump();
}

// The two payment lots differ only in their texts, model, subsystem and operation type.
template <typename TModelLot>
void RunPaymentLot(const std::string& ATag, const std::string& ASuccessText, int ATipoOp,
                   std::function<TReturnError(const TRequestContent&, TModelLot&, IConnection&,
                                              int&, int&)>
                       ASave) {
    auto orders = std::make_shared<std::pair<int, int>>(0, 99999);
    TBatchJob batch;
    batch.Tag = ATag;
    batch.StartText = "Início do processo de pagamento de lote";
    batch.NoModelText = "Erro ao gerar o pagamento";
    batch.SuccessText = ASuccessText;
    batch.Payment = true;
    batch.Save = [ASave, orders](TCheckParams::TJobProtocol& job, TReturnError& result) {
        auto model = Bind<TModelLot>(job.Context->body);
        if (!model)
            return false;
        result = ASave(*job.Context, *model, *job.Connection, orders->first, orders->second);
        return true;
    };
    batch.Report = [ATipoOp, orders](const TCheckParams::TJobProtocol& job) {
        return std::optional<std::string>(
            PaymentReport(job, ATipoOp, orders->first, orders->second));
    };
    RunBatch(batch);
}

// The lots of a sibling system's delivery, in order: their ids, first and last lot numbers,
// and the system of the last entry (0 when the list is empty or ends with an absent entry).
struct TLotSummary {
    std::string Ids = "-1";
    int FirstLot = 0;
    int LastLot = 9999;
    int LastSystem = 0;
};

int IntegerMember(const TJson& AObject, const char* AName) {
    const auto it = AObject.find(AName);
    if (it == AObject.end())
        return 0;
    if (it->is_number_integer())
        return it->get<int>();
    if (it->is_string())
        return TStrictNumber::ToIntDef(it->get<std::string>(), 0);
    return 0;
}

TLotSummary SummaryOf(const std::string& ABody, char ASeparator) {
    TLotSummary summary;
    const TJson body = TJsonText::Parse(ABody);
    const auto lots = body.is_object() ? body.find("ipcLoteDetalheArray") : body.end();
    if (!body.is_object() || lots == body.end() || !lots->is_array())
        return summary;
    for (const auto& lot : *lots) {
        if (!lot.is_object()) {
            summary.LastSystem = 0;
            continue;
        }
        summary.Ids += ASeparator + std::to_string(IntegerMember(lot, "id"));
        const int number = IntegerMember(lot, "cdlote");
        if (summary.FirstLot == 0)
            summary.FirstLot = number;
        summary.LastLot = number;
        summary.LastSystem = IntegerMember(lot, "idsistema");
    }
    return summary;
}

constexpr int kPayrollSystem = 3;
constexpr int kTaxSystem = 4;

// The members every lot report opens with.
TJson LotReportHead(int ATag, const char* ATitle, const TKvDadosCompetencia& AValues) {
    return TJson{{"tagRelatorio", ATag},
                 {"titleRelatorio", ATitle},
                 {"entidadeSelecionada", AValues.entidade},
                 {"strentidadesselecionadas", AValues.entidade},
                 {"mesSelecionado", AValues.competencia},
                 {"mes1", AValues.competencia},
                 {"mes2", AValues.competencia}};
}

void AddCommitmentRanges(TJson& AReport, const TCheckParams::TMonthDates& ADates) {
    for (const char* name : {"emp", "cred", "desp"}) {
        AReport[std::string(name) + "1"] = 0;
        AReport[std::string(name) + "2"] = 999999999;
    }
    AReport["dataInicial"] = ADates.Inicial;
    AReport["dataFinal"] = ADates.Final;
    AReport["dataAssinatura"] = ADates.Final;
}

std::string ImportReport(const TCheckParams::TJobProtocol& AJob, const TLotSummary& ASummary) {
    const TKvDadosCompetencia values = ContextOf(*AJob.Context);
    const auto dates = TCheckParams::MonthDates(values.competencia, values.exercicio);
    if (ASummary.LastSystem == kPayrollSystem) {
        TJson report =
            LotReportHead(276, "Empenhos Relacionados a Folha de Pagamento", values);
        report["path"] = "Empenhos";
        AddCommitmentRanges(report, dates);
        report["listLoteEmpenhos"] = TAscii::Trim(ASummary.Ids);
        report["LoteEmpenho1"] = 0;
        report["LoteEmpenho2"] = 999999;
        return report.dump();
    }
    if (ASummary.LastSystem == kTaxSystem) {
        TJson report =
            LotReportHead(264, "Receitas Relacionados a importação de Lotes Tributos", values);
        report["path"] = "Receitas";
        report["dataInicial"] = "01/01/1990";
        report["dataFinal"] = dates.Final;
        report["dataAssinatura"] = dates.Final;
        report["ImprimeImportacaoLoteVexor"] = "S";
        report["sintetico"] = 1;
        report["cdlote1"] = ASummary.FirstLot;
        report["cdlote2"] = ASummary.LastLot;
        return report.dump();
    }
    return "";
}

std::optional<std::string> ReversalReport(const TCheckParams::TJobProtocol& AJob,
                                          const TLotSummary& ASummary) {
    if (ASummary.LastSystem != kPayrollSystem)
        return std::nullopt;
    const TKvDadosCompetencia values = ContextOf(*AJob.Context);
    TJson report = LotReportHead(
        407, "Relação de Empenhos Relacionados aos Lotes de Folha de Pagamento - Anulados", values);
    report["path"] = "Lote";
    AddCommitmentRanges(report, TCheckParams::MonthDates(values.competencia, values.exercicio));
    report["strIntervaloFiltro"] = TAscii::Trim(ASummary.Ids);
    report["LoteEmpenho1"] = 0;
    report["LoteEmpenho2"] = 999999;
    return report.dump();
}

// The two sibling-system lot jobs share their texts but the success text.
TBatchJob SiblingLot(const std::string& ATag, const std::string& ASuccessText) {
    TBatchJob batch;
    batch.Tag = ATag;
    batch.StartText = "Início do processo dos Lotes";
    batch.NoModelText = "Erro ao gerar os lotes";
    batch.SuccessText = ASuccessText;
    return batch;
}

// The restos carry-over's report.
std::string RestosReport(const TCheckParams::TJobProtocol& AJob) {
    const TKvDadosCompetencia values = ContextOf(*AJob.Context);
    const auto dates = TCheckParams::MonthDates(values.competencia, values.exercicio);
    return TJson{{"tagRelatorio", 402},
                 {"titleRelatorio", "Importação de Restos"},
                 {"entidadeSelecionada", values.entidade},
                 {"mesSelecionado", values.competencia},
                 {"path", "Importacao"},
                 {"dataInicial", dates.Inicial},
                 {"dataFinal", dates.Final},
                 {"anoSelecionado", values.exercicio},
                 {"consolidadorestos", TJobState::Word(TJobState::kValue)}}
        .dump();
}

// The opening-balance import builds the month-0 book-generation request of every entity it
// imported, showing each in the protocol, and then asks the books once, for the last of them
// (the earlier ones' requests stay in the protocol's progress). A failure is logged.
void GenerateOpeningBalances(TCheckParams::TJobProtocol& AJob, const TBatchJob& ABatch) {
    try {
        const TKvDadosCompetencia values = ContextOf(*AJob.Context);
        auto entities = TConEntidadeDAO(*AJob.Connection)
                            .getEntidadesByConsolidacao(*AJob.Context,
                                                        TJobState::Word(TJobState::kValue));
        if (!entities || entities->Items.empty())
            return;
        std::string generation;
        int entity = 0;
        for (const auto& item : entities->Items) {
            entity = item->Fent_codigo;
            generation = TCheckParams::DomainCalls().GerarRegistroContabilizacao(
                *AJob.Context, values.exercicio, values.idusuario, values.user, "0", entity,
                "31/12/" + std::to_string(values.exercicio), true);
            AJob.Row->Fresponse_content = GenerationAnswer(generation);
            Update(AJob, TtypeProcesso::tpInfo, TtypeMessage::tmPrivate);
        }
        CallGeneration(AJob, ABatch, generation, entity);
    } catch (const std::exception& e) {
        TLibFunctions::PrintLogs(Tlogs{ABatch.Tag, e.what()}, Settings().ShowLogs);
    }
}

TBatchJob ImportJob(const std::string& AName, const std::string& AWhat) {
    TBatchJob batch;
    batch.Tag = "[TCheckParams." + AName + "]";
    batch.StartText = "Início do processo de importação de " + AWhat;
    batch.NoModelText = "Erro ao gerar a importação de " + AWhat;
    batch.SuccessText = "O processo de importação de " + AWhat + " foi concluído com sucesso.";
    batch.Import = true;
    return batch;
}

}  // namespace CheckParamsBatch

void TCheckParams::importacaorestos() {
    using namespace CheckParamsBatch;
    TBatchJob batch = ImportJob("importacaorestos", "restos");
    batch.Save = [](TJobProtocol& job, TReturnError& result) {
        auto model = Bind<TTransportaRestosselsDetalhesConciliacao>(job.Context->body);
        if (!model)
            return false;
        result = DomainCalls().ImportacaoRestos(*job.Context, *model, *job.Connection);
        return true;
    };
    batch.Report = [](const TJobProtocol& job) {
        return std::optional<std::string>(RestosReport(job));
    };
    RunBatch(batch);
}

void TCheckParams::importacaosaldosiniciais() {
    using namespace CheckParamsBatch;
    TBatchJob batch = ImportJob("importacaosaldosiniciais", "saldos iniciais");
    auto report = std::make_shared<std::string>();
    batch.Save = [report](TJobProtocol& job, TReturnError& result) {
        auto model = Bind<TTransportaSaldoinicial>(job.Context->body);
        if (!model)
            return false;
        result = DomainCalls().ImportacaoSaldos(*job.Context, *model, *job.Connection,
                                                TJobState::Word(TJobState::kProtocol));
        *report = TAscii::Trim(result.messageSucesso);
        return true;
    };
    // The import shows its inconsistency report when the imported balances have some to show,
    // and otherwise the same imported-balances report as the carry-over.
    batch.Report = [report](const TJobProtocol& job) {
        return std::optional<std::string>(report->empty() ? RestosReport(job) : *report);
    };
    batch.Generate = [batch](TJobProtocol& job, const TReturnError&) {
        GenerateOpeningBalances(job, batch);
    };
    RunBatch(batch);
}

void TCheckParams::ipcLotes() {
    using namespace CheckParamsBatch;
    TBatchJob batch = SiblingLot("[TCheckParams.ipcLotes]",
                                 "O processo de importação de lote foi concluído com sucesso.");
    batch.Save = [](TJobProtocol& job, TReturnError& result) {
        auto model = Bind<TIpcLoteDetalheClass>(job.Context->body);
        if (!model)
            return false;
        result = DomainCalls().IpcLote(*model, *job.Connection, *job.Context,
                                       TJobState::Word(TJobState::kProtocol));
        return true;
    };
    batch.Report = [](const TJobProtocol& job) {
        return std::optional<std::string>(ImportReport(job, SummaryOf(job.Context->body, ',')));
    };
    RunBatch(batch);
}

void TCheckParams::ipcLotesEstornar() {
    using namespace CheckParamsBatch;
    TBatchJob batch = SiblingLot("[TCheckParams.ipcLotesEstornar]",
                                 "O processo de estorno de lote foi concluído com sucesso.");
    batch.PrintQueryName = "imprimeRelatorio";
    batch.Save = [](TJobProtocol& job, TReturnError& result) {
        auto model = Bind<TIpcLoteDetalheClass>(job.Context->body);
        if (!model)
            return false;
        result = DomainCalls().EstornarLote(*model, *job.Connection, *job.Context);
        return true;
    };
    batch.Report = [](const TJobProtocol& job) {
        return ReversalReport(job, SummaryOf(job.Context->body, ';'));
    };
    RunBatch(batch);
}

void TCheckParams::pagamentoLotes() {
    CheckParamsBatch::RunPaymentLot<TConPagamentosDetalhesLote>(
        "[TCheckParams.pagamentoLotes]", "Processo de pagamento Finalizado.", 0,
        DomainCalls().PagamentoLote);
}

void TCheckParams::pagamentoRestosLotes() {
    CheckParamsBatch::RunPaymentLot<TConPagamentoRestosDetalhesLote>(
        "[TCheckParams.pagamentoRestosLotes]", "Processo de pagamento de restos Finalizado.", 2,
        DomainCalls().PagamentoRestosLote);
}
