#pragma once
#include <functional>
#include <memory>
#include <string>

#include "domain/accounting/EncerramentoBalancaoDAO.hpp"
#include "framework/Connection.hpp"
#include "framework/DateTime.hpp"
#include "server/core/RequestContent.hpp"

class THorseRequest;
class THorseResponse;

// The progress steps a run writes into its request protocol.
enum class TExecuteAction {
    eaStarting,
    eaCleaning,
    eaLoading,
    eaProcessing,
    eaUploading,
    eaDeleting,
    eaInconsistencia,
    eaReprocessing,
    eaNone,
    eaTerminate
};

// The book generation and the account-balance update of an entity and exercise.
//
// The routes (class methods) admit a run under the generation lock, store its protocol, start
// the child ("-contabilizar" or "-atualizarsaldos") through TJobLauncher and answer the protocol
// at once; a second start while a run holds the lock answers that run's protocol. In the child,
// the job dispatcher builds the controller from the stored request (create) and calls
// EncerraBalanco or AtualizaSaldo, which write their progress and final status (2 done, 4 error)
// into the protocol.
class TEncerramentoBalancoController {
public:
    using TProcessEvent =
        std::function<void(TExecuteAction, const std::string& ALabel, int AIndex, int ACount)>;
    using TInconsistenciaEvent = std::function<void(const TparamsStart&)>;

    static void Registry();
    static void doEncerraBalanco(THorseRequest& Req, THorseResponse& Res);
    static void doAtualizarSaldos(THorseRequest& Req, THorseResponse& Res);
    static void doListContabilizacao(THorseRequest& Req, THorseResponse& Res);
    static void doListInconsistencia(THorseRequest& Req, THorseResponse& Res);
    static void doListCompetenciaContabilizacao(THorseRequest& Req, THorseResponse& Res);
    static void doListTabelasContabilizacao(THorseRequest& Req, THorseResponse& Res);

    // A run's controller from the snapshot of the starting request, whose body is the
    // book-generation request (bare or wrapped as {"processoContabilizacao": {...}}). Opens a
    // connection of the server's own login. Raises when the body is not a JSON object.
    static std::unique_ptr<TEncerramentoBalancoController> create(TRequestContent& AStartParams);
    explicit TEncerramentoBalancoController(TRequestContent& AStartParams);
    ~TEncerramentoBalancoController();

    // The reading of the request alone (no connection): the run's parameters and tables.
    static void ReadRequest(TRequestContent& AStartParams, TparamsStart& ARequest,
                            TparamsTabelas& ATabelas);

    // Book generation of the request's months, in one transaction on the run's connection: the
    // books it writes, and the books it removes to write them again, are committed together
    // before the protocol ends with success, and rolled back when the run fails (or dies, with
    // its transaction). A failure of a full run (Geracao 0) ends the protocol with status 4 and
    // leaves with "Erro ao contabilizar " + the failing step's label + ": " + the cause (the
    // database's or the check's message), the text the child logs; a failure of a regeneration
    // (Geracao 1 or 2) ends it with status 4 and that text.
    void EncerraBalanco(TRequestContent& req, const std::string& AidProtocol);
    // Balance update from the budget month up to mesSelecionado (at most December).
    void AtualizaSaldo(TRequestContent& req, const std::string& AidProtocol);

    const TparamsStart& Request() const { return Frequest; }
    const TparamsTabelas& Tabelas() const { return FTabelas; }

    // The progress report; by default it writes the protocol of the run.
    TProcessEvent FonProcess;
    // Receives the pass's parameters when inconsistencies are found after a full generation.
    TInconsistenciaEvent FonFindInconsistencia;

private:
    void Pass(const TparamsStart& AParams);
    void Reprocess(int AKind);
    bool WalkRows(const TparamsStart& AParams, IDataSet& ARows, int AEntryId);
    void Report(TExecuteAction AAction, const std::string& ALabel = "", int AIndex = 0,
                int ACount = 0);
    void WriteProtocol(TExecuteAction AAction, const std::string& ALabel, int AIndex, int ACount);

    TparamsStart Frequest;
    TparamsTabelas FTabelas;
    TLancamento FLancamento;
    std::unique_ptr<TEncerramentoBalancaoDAO> FDAO;
    bool FSucess = false;
    int qtd_contabilizacao = 0;
    std::shared_ptr<IConnection> FConnection;
    // The entity's generation mark and the generation lock, written at once, outside the run's
    // transaction (TEncerramentoBalancaoDAO).
    std::shared_ptr<IConnection> FMarksConnection;
    // The passes under way: the outermost one holds the run's transaction.
    int FPassDepth = 0;
    int EntidadeInconsistencia = 0;
    int AnoInconsistencia = 0;
    TDateTime fTimeIserstRegister;
    // The first failure of a regeneration, the text its protocol ends with.
    std::string FFailure;
};
