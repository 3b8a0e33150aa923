#pragma once
#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "framework/Connection.hpp"
#include "framework/ModelBase.hpp"

class TRequestContent;
struct TReinfR4000Detalhe;
struct TConCcLancamentossDetalhesConciliacao;
struct TCondecretossDetalhesLote;
struct TConPagamentosDetalhesLote;
struct TIpcLoteDetalheClass;
struct TRelatoriosPublicacaoLista;
struct TTransportaRestosselsDetalhesConciliacao;
struct TTransportaSaldoinicial;
struct TConPagamentoRestosDetalhesLote;
struct TTblProtocoloRequisicoes;

// The work each job hands to its subsystem. The program calls the subsystems' own entries; a
// test build of the program may put stand-ins in their place before it starts.
struct TJobDomainCalls {
    // The book generation and the balance update (they write their own progress and result
    // into the protocol).
    std::function<void(TRequestContent&, const std::string&)> EncerraBalanco;
    std::function<void(TRequestContent&, const std::string&)> AtualizaSaldo;
    std::function<TReturnError(TReinfR4000Detalhe&, IConnection&, const TRequestContent&)>
        ApuraR4000;
    std::function<TReturnError(const TRequestContent&, TConCcLancamentossDetalhesConciliacao&,
                               IConnection&)>
        Conciliacao;
    std::function<TReturnError(const TRequestContent&, TCondecretossDetalhesLote&, IConnection&)>
        DecretoLote;
    // The payment lots also give the first and last payment order they created.
    std::function<TReturnError(const TRequestContent&, TConPagamentosDetalhesLote&, IConnection&,
                               int&, int&)>
        PagamentoLote;
    std::function<TReturnError(const TRequestContent&, TConPagamentoRestosDetalhesLote&,
                               IConnection&, int&, int&)>
        PagamentoRestosLote;
    // The lots of the sibling systems: store and post (with the protocol id), or reverse.
    std::function<TReturnError(TIpcLoteDetalheClass&, IConnection&, const TRequestContent&,
                               const std::string&)>
        IpcLote;
    std::function<TReturnError(TIpcLoteDetalheClass&, IConnection&, const TRequestContent&)>
        EstornarLote;
    // The e-Sfinge send of one event type, the print of one report, the publication of a
    // list of reports (none when the body gave no list) and the day's e-signature run.
    std::function<TReturnError(IConnection&, TRequestContent&, const std::string&,
                               const std::string&)>
        EsfingeSend;
    std::function<void(TRequestContent&, const std::string&)> PrintReport;
    std::function<void(TRequestContent&, TRelatoriosPublicacaoLista*, IConnection&,
                       const std::string&)>
        Publicacao;
    std::function<void(TRequestContent&)> MakeRelatorios;
    std::function<std::string()> MakeTokenLx;
    // The year-opening imports and the generation request of an entity's opening month.
    std::function<TReturnError(TRequestContent&, TTransportaRestosselsDetalhesConciliacao&,
                               IConnection&)>
        ImportacaoRestos;
    std::function<TReturnError(TRequestContent&, TTransportaSaldoinicial&, IConnection&,
                               const std::string&)>
        ImportacaoSaldos;
    std::function<std::string(TRequestContent&, int, int, const std::string&, const std::string&,
                              int, const std::string&, bool)>
        GerarRegistroContabilizacao;
};

// The job child. The route that accepts long work stores a protocol and starts this program
// again with a job switch (TJobLauncher); in that child, Start runs the switch's routine,
// which rebuilds the launching request's context from the command line and the protocol row,
// hands the stored request to its subsystem, writes the outcome into the protocol and ends the
// process with exit code 0. Every path of a routine that has a protocol ends it with status 2
// or 4.
//
// The routines are split by kind: CheckParams.cpp (dispatcher, child set-up, the routines that
// other versions will bring), CheckParamsQueue.cpp (the book-generation queue and the
// heartbeat), CheckParamsRoutines.cpp (book generation, balance update and lot routines) and
// CheckParamsBatch.cpp (the batch frame, the payment lots and the sibling-system lots) and
// CheckParamsSends.cpp (the e-Sfinge send, the e-signature run, report print and publication).
class TCheckParams {
public:
    // Runs the job named by AArguments[0] and ends the process; returns when it names none.
    static void Start(const std::vector<std::string>& AArguments);
    static bool IsJobSwitch(const std::string& AArgument);

    // The routines of the switches. Each returns to Start, which ends the process.
    static void printReport();
    static void contabilizar();
    static void importacaorestos();
    static void importacaosaldosiniciais();
    static void atualizarSaldos();
    static void pagamentoLotes();
    static void pagamentoRestosLotes();
    static void publicaRelatorios();
    static void conciliacaoBancaria();
    static void ipcLotes();
    static void decretoLotes();
    static void ipcLotesEstornar();
    static void viDozi();
    static void apuraR4000();
    static void esfinge();

    // The book generation of the current argument list; also run by the queue pass for each
    // queued row, and then it returns to the pass.
    static void contabilizar1();
    // The e-Sfinge send of the current argument list.
    static void esfingeEnvio();

    // The book-generation queue (ACOES rows titled "contabilizacao" of the queue database):
    // places the job in it and says whether it runs now...
    static bool adicionaFila(IConnection& AConnection);
    // ...runs the queued rows (mode 0 book generation, 1 e-Sfinge send) until none waits...
    static void executaFila(int AMode);
    // ...and makes a queued row's words the argument list.
    static void carregaParametros(const std::string& AText);
    // The run of the current argument list: its book generation and, for an "-esfinge" row,
    // the send after it.
    static void RunCurrentRow();

    // The heartbeat of a running generation: every 5 seconds it refreshes the lock row of the
    // exercise, entity and user and the current queue row. Started just before the hand-over
    // to the subsystem; StopHeartbeat clears its running flag and waits for it.
    static void onTimerExecute();
    static void StopHeartbeat();

    // The calls into the subsystems; tests builds replace them.
    static TJobDomainCalls& DomainCalls();
    // The time between beats (5 s); a test build shortens it.
    static void SetHeartbeatInterval(std::chrono::milliseconds AInterval);

    // Child set-up: the configuration file, the system identity, the program's database.
    static void ChildSetUp();
    // Reads the job's protocol (a connection of the server's own login), builds the job's
    // context with the row's token, opens the job's connection. The row is nullptr when the
    // protocol does not exist.
    struct TJobProtocol {
        std::shared_ptr<TTblProtocoloRequisicoes> Row;
        std::shared_ptr<TRequestContent> Context;
        std::shared_ptr<IConnection> Connection;
    };
    static TJobProtocol ReachProtocol(bool AWithProtocolParam);
    // The lock of a generation no start route admitted (the one an "-esfinge" send of payment
    // orders runs first): the run takes it itself, under its protocol and with the admission
    // rule of the routes. While another run of the entity and exercise holds it, on this
    // server or another, the run waits, its protocol saying so, and asks again at each beat.
    // The heartbeat must be running (it keeps the queue row fresh meanwhile).
    static void TakeLock(const TJobProtocol& AJob);
    // The report dates of a month of a year: "01/mm/yyyy" and its last day. The opening month
    // 0 reads as January and the closing months above 12 as December.
    struct TMonthDates {
        std::string Inicial;
        std::string Final;
    };
    static TMonthDates MonthDates(int AMonth, int AYear);
    // Today as "dd/mm/yyyy", the end date of the protocols that store one.
    static std::string Today();

    // Ends a protocol that a routine could not finish: status 4 with the message as
    // {"Error": message}, unless the row already ended (2 or 4; with AEvenIfEnded a finished
    // row fails too: the send after a generation). Never raises (logs): false when the row
    // could not be read or written.
    static bool FailProtocol(const std::string& AProtocolId, const std::string& AMessage,
                             bool AEvenIfEnded = false);
    // At a start, once the database answers: the protocols that job children of an earlier
    // server left open (TJobChildren::RecordUnended) end with status 4, their queue rows and
    // generation locks going with them. The ids that could not be ended stay recorded.
    static void EndUnended();
};
