// The program with one route more and stand-ins for the subsystems its jobs hand work to, for
// the job tests. It is the program in every other way: the same start-up, pipeline, job
// dispatcher and child processes (a job it launches runs this same executable).
//
// POST "api/v1/torvane/testes/job/:job" starts the job "-<job>" for the request (query "flag"
// and "valor" add "-p"/"-t" and its value). A request body with the member "duble" makes the
// subsystem calls of the child stand-ins that follow it:
//   "resultado": "sucesso" | "falha" | "excecao" | "aborta" | "aberto" (the protocol is left
//                running), "passos": progress steps, "esperaMs": the time of each step,
//   "aguardaArquivo": a file name in the program's folder the run waits for (up to two
//                minutes) after its steps, so that a test decides when it ends.
// Without "duble" the child calls the program's own subsystem entries.
// Every stand-in run appends "inicio <protocol>" and "fim <protocol>" to "execucoes.txt" in
// the program's folder, and POST "api/v1/torvane/contabil/contabilizar" (the book-generation
// route the batch jobs call) appends "geracao <competencia header> <entidade> <body>" (a body
// with "duble" starts the stand-in generation through the program's route instead).
// TORVANE_TEST_HEARTBEAT_MS shortens the heartbeat.
// The print route is the program's own; tag 4 prints the test report (TestReport.cpp).

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

#include "TestRoutes.hpp"
#include "domain/accounting/LibValida.hpp"
#include "domain/accounting/TransportaRestosSelController.hpp"
#include "domain/accounting/TransportaSaldoInicialController.hpp"
#include "domain/budget/ConDecretosController.hpp"
#include "domain/lots/IpcLoteController.hpp"
#include "domain/payments/ConPagamentoController.hpp"
#include "domain/payments/PaymentsRegistrations.hpp"
#include "domain/reinf/ReinfR4000Controller.hpp"
#include "domain/restos_payments/ConPagamentoRestosController.hpp"
#include "domain/treasury/ConCcLancamentosController.hpp"
#include "framework/Ascii.hpp"
#include "framework/EntryPoint.hpp"
#include "framework/FirebirdClient.hpp"
#include "framework/Json.hpp"
#include "framework/ProgramFolder.hpp"
#include "reports/ReportsRegistrations.hpp"
#include "server/CheckParams.hpp"
#include "server/RegisterRouters.hpp"
#include "server/Server.hpp"
#include "server/core/JobLauncher.hpp"
#include "server/core/ProtocolRequest.hpp"
#include "server/core/RequestContent.hpp"
#include "server/core/ResourceHandler.hpp"
#include "server/core/StatusProtocol.hpp"
#include "server/http/Horse.hpp"
#include "server/http/HorseRequest.hpp"

namespace JobTestServer {

struct TStandIn {
    bool Active = false;
    std::string Result = "sucesso";
    int Steps = 1;
    int StepMs = 0;
    std::string Gate;
};

TStandIn StandInOf(const TRequestContent& req) {
    TStandIn standIn;
    const TJson body = TJson::parse(req.body, nullptr, false);
    if (!body.is_object() || !body.contains("duble"))
        return standIn;
    standIn.Active = true;
    standIn.Result = body.value("resultado", std::string("sucesso"));
    standIn.Steps = body.value("passos", 1);
    standIn.StepMs = body.value("esperaMs", 0);
    standIn.Gate = body.value("aguardaArquivo", std::string());
    return standIn;
}

// The crash of "aborta". This platform's Firebird keeps its lock tables under process-shared
// mutexes that are not robust: a process that dies inside the engine stalls every other
// process on the database until the engine's deadlock scan finds it dead (10 s), or for ever
// when it died holding a mutex. The crash therefore leaves the engine first, so that what the
// test sees is what the server does about a child that ends on a signal.
[[noreturn]] void Crash() {
    TCheckParams::StopHeartbeat();
    TFirebirdClient::ShutdownAll(std::chrono::seconds(5));
    std::abort();
}

void Record(const std::string& AText) {
    std::ofstream out(TProgramFolder::File("execucoes.txt"), std::ios::app);
    out << AText << "\n";
}

// A run as the generation does it: progress with status 1, then its end.
void Generation(TRequestContent& req, const std::string& AidProtocol, const std::string& AName) {
    const TStandIn standIn = StandInOf(req);
    Record("inicio " + AidProtocol);
    auto row = TProtocolRequestController::GetProtocol(AidProtocol, nullptr);
    for (int step = 1; step <= standIn.Steps; ++step) {
        row->Fstatus = kProtocolRunning;
        row->Fresponse_content = "Passo " + std::to_string(step) + " de " + AName;
        TProtocolRequestController::UpdateProtocol(req, *row, nullptr, TtypeProcesso::tpInfo,
                                                   TtypeMessage::tmGroup, false);
        std::this_thread::sleep_for(std::chrono::milliseconds(standIn.StepMs));
    }
    const auto until = std::chrono::steady_clock::now() + std::chrono::minutes(2);
    while (!standIn.Gate.empty() && !std::filesystem::exists(TProgramFolder::File(standIn.Gate)) &&
           std::chrono::steady_clock::now() < until)
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    Record("fim " + AidProtocol);
    if (standIn.Result == "excecao")
        throw std::runtime_error("Falha de teste em " + AName + ".");
    if (standIn.Result == "aborta")
        Crash();
    if (standIn.Result == "aberto")
        return;
    const bool ok = standIn.Result == "sucesso";
    row->Fstatus = ok ? kProtocolFinished : kProtocolFailed;
    row->Fresponse_content = ok ? "O processo de " + AName + " foi realizado com Sucesso."
                                : "O Sistema encontrou inconsistências no encerramento";
    TProtocolRequestController::UpdateProtocol(req, *row, nullptr, TtypeProcesso::tpInfo,
                                               TtypeMessage::tmGroup, false);
}

// A lot save: success, a validation failure, an error or a crash.
TReturnError Lot(const TRequestContent& req) {
    const TStandIn standIn = StandInOf(req);
    Record("inicio " + req.header.Value("idusuario"));
    std::this_thread::sleep_for(std::chrono::milliseconds(standIn.StepMs));
    if (standIn.Result == "excecao")
        throw std::runtime_error("Falha de teste no lote.");
    if (standIn.Result == "aborta")
        Crash();
    TReturnError result;
    if (standIn.Result == "falha") {
        result.status = false;
        result.add(nullptr, "id", "O campo id está em branco.");
    }
    return result;
}

// A payment lot: payment orders 501 to 503 and the generation request of the lot.
TReturnError PaymentLot(const TRequestContent& req, int& opInicial, int& OpFinal) {
    opInicial = 0;
    OpFinal = 99999;
    TReturnError result = Lot(req);
    if (result.status) {
        opInicial = 501;
        OpFinal = 503;
        result.messageSucesso = "{\"lote\":\"pagamentos\"}";
    }
    return result;
}

// The book-generation route the batch jobs call: the call is recorded and answered here, in
// front of the program's own route, so that the batch tests start no generation. A body with
// "duble" (a test's own start of a stand-in generation) goes on to the program's route.
void RecordGeneration(THorseRequest& Req, THorseResponse& Res, const TNext& Next) {
    const auto path = SplitPath(Req.PathInfo);
    const bool generation = path.size() == 5 && TAscii::Lower(path[3]) == "contabil" &&
                            TAscii::Lower(path[4]) == "contabilizar" &&
                            TAscii::Upper(Req.Method) == "POST";
    const TJson body = TJson::parse(Req.RawBody, nullptr, false);
    if (!generation || (body.is_object() && body.contains("duble")))
        return Next();
    Record("geracao " + Req.Header("competencia") + " " + Req.QueryValue("entidade") + " " +
           Req.RawBody);
    Res.Send("{}");
}

void InstallStandIns() {
    auto& calls = TCheckParams::DomainCalls();
    const TJobDomainCalls real = calls;
    calls.EncerraBalanco = [real](TRequestContent& req, const std::string& id) {
        if (!StandInOf(req).Active)
            return real.EncerraBalanco(req, id);
        Generation(req, id, "Contabilização");
    };
    calls.AtualizaSaldo = [real](TRequestContent& req, const std::string& id) {
        if (!StandInOf(req).Active)
            return real.AtualizaSaldo(req, id);
        Generation(req, id, "Atualização de Saldos");
    };
    calls.ApuraR4000 = [real](TReinfR4000Detalhe& model, IConnection& connection,
                              const TRequestContent& req) {
        return StandInOf(req).Active ? Lot(req) : real.ApuraR4000(model, connection, req);
    };
    calls.Conciliacao = [real](const TRequestContent& req,
                               TConCcLancamentossDetalhesConciliacao& model,
                               IConnection& connection) {
        return StandInOf(req).Active ? Lot(req) : real.Conciliacao(req, model, connection);
    };
    calls.PagamentoLote = [real](const TRequestContent& req, TConPagamentosDetalhesLote& model,
                                 IConnection& connection, int& first, int& last) {
        return StandInOf(req).Active ? PaymentLot(req, first, last)
                                     : real.PagamentoLote(req, model, connection, first, last);
    };
    calls.PagamentoRestosLote = [real](const TRequestContent& req,
                                       TConPagamentoRestosDetalhesLote& model,
                                       IConnection& connection, int& first, int& last) {
        return StandInOf(req).Active
                   ? PaymentLot(req, first, last)
                   : real.PagamentoRestosLote(req, model, connection, first, last);
    };
    calls.IpcLote = [real](TIpcLoteDetalheClass& model, IConnection& connection,
                           const TRequestContent& req, const std::string& id) {
        if (!StandInOf(req).Active)
            return real.IpcLote(model, connection, req, id);
        TReturnError result = Lot(req);
        result.messageSucesso = "{\"lote\":\"ipc\"}";
        return result;
    };
    calls.EstornarLote = [real](TIpcLoteDetalheClass& model, IConnection& connection,
                                const TRequestContent& req) {
        return StandInOf(req).Active ? Lot(req) : real.EstornarLote(model, connection, req);
    };
    calls.EsfingeSend = [real](IConnection& connection, TRequestContent& req,
                               const std::string& id, const std::string& type) {
        if (!StandInOf(req).Active)
            return real.EsfingeSend(connection, req, id, type);
        Record("esfinge " + type + " " + req.params.Value("codigoUG") + " " +
               req.header.Value("alias"));
        return Lot(req);
    };
    calls.PrintReport = [real](TRequestContent& req, const std::string& id) {
        if (!StandInOf(req).Active)
            return real.PrintReport(req, id);
        Generation(req, id, "Impressão");
    };
    calls.Publicacao = [real](TRequestContent& req, TRelatoriosPublicacaoLista* list,
                              IConnection& connection, const std::string& id) {
        if (!StandInOf(req).Active)
            return real.Publicacao(req, list, connection, id);
        Lot(req);
    };
    // The e-signature run has no stored request: it always stands in here.
    calls.MakeTokenLx = [] { return std::string("token-interno"); };
    // While "vidozi-espera.txt" is in the program's folder (up to two minutes) the run waits,
    // as one whose e-signature service never answers.
    calls.MakeRelatorios = [](TRequestContent& req) {
        Record("vidozi " + req.query.Value("dateDocument") + " " + req.header.Value("competencia"));
        const auto until = std::chrono::steady_clock::now() + std::chrono::minutes(2);
        while (std::filesystem::exists(TProgramFolder::File("vidozi-espera.txt")) &&
               std::chrono::steady_clock::now() < until)
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
    };
    calls.ImportacaoRestos = [real](TRequestContent& req,
                                    TTransportaRestosselsDetalhesConciliacao& model,
                                    IConnection& connection) {
        if (!StandInOf(req).Active)
            return real.ImportacaoRestos(req, model, connection);
        TReturnError result = Lot(req);
        result.messageSucesso = "{\"lote\":\"restos\"}";
        return result;
    };
    calls.ImportacaoSaldos = [real](TRequestContent& req, TTransportaSaldoinicial& model,
                                    IConnection& connection, const std::string& id) {
        return StandInOf(req).Active ? Lot(req) : real.ImportacaoSaldos(req, model, connection, id);
    };
    calls.GerarRegistroContabilizacao = [real](TRequestContent& req, int year, int user,
                                               const std::string& name, const std::string& months,
                                               int entity, const std::string& date, bool generate) {
        if (!StandInOf(req).Active)
            return real.GerarRegistroContabilizacao(req, year, user, name, months, entity, date,
                                                    generate);
        return "{\"entidade\":" + std::to_string(entity) + ",\"dataEncerramento\":\"" + date +
               "\"}";
    };
    calls.DecretoLote = [real](const TRequestContent& req, TCondecretossDetalhesLote& model,
                               IConnection& connection) {
        return StandInOf(req).Active ? Lot(req) : real.DecretoLote(req, model, connection);
    };
}

void StartJob(THorseRequest& Req, THorseResponse& Res) {
    TResourceHandler::Guarded(Res, "[JobTestServer.StartJob]", "Falha ao iniciar o job", [&] {
        const auto job = Req.Params.find("job");
        auto protocol = TJobLauncher::Launch(Req, "-" + (job == Req.Params.end() ? "" : job->second),
                                             Req.QueryValue("flag"), Req.QueryValue("valor"));
        TResourceHandler::AnswerModel(Req, Res, protocol.get());
    });
}

}  // namespace JobTestServer

int main(int argc, char** argv) {
    // A call into a later library that nothing binds, as a build that forgot one would have:
    // the server must refuse to listen and a job child to run, naming it.
    if (const char* what = std::getenv("TORVANE_TEST_UNBOUND_CALL")) {
        static TEntryPoint<void()> unbound{what};
    }
    if (const char* beat = std::getenv("TORVANE_TEST_HEARTBEAT_MS"))
        TCheckParams::SetHeartbeatInterval(std::chrono::milliseconds(std::atoi(beat)));
    JobTestServer::InstallStandIns();
    TRegisterRouters::AddReportOperations(RegisterTestReport);
    Tserver::AddRoutes([] {
        THorse::Post("api/v1/torvane/testes/job/:job", JobTestServer::StartJob);
        THorse::Use(JobTestServer::RecordGeneration);
        RegisterUploadTestRoute();
    });
    return Tserver::runApplication(std::vector<std::string>(argv + 1, argv + argc));
}
