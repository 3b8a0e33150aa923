#pragma once
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "domain/accounting/BookQueueDAO.hpp"
#include "domain/accounting/ConCcLancamentos.hpp"
#include "domain/accounting/TreasuryCalls.hpp"
#include "domain/document_flow/AutomaticAnnulment.hpp"
#include "domain/document_flow/DocumentFlow.hpp"
#include "domain/document_flow/PaymentRows.hpp"
#include "framework/BalanceLock.hpp"
#include "framework/DateTime.hpp"
#include "framework/SystemConfig.hpp"
#include "server/core/JobLauncher.hpp"
#include "server/core/StatusProtocol.hpp"

// The frame of a payment save (of the exercise or of restos) and of a payment lot: what both
// do in the same order, so that each only declares what differs (docs/areas/document-flow.md).
// A payment save runs
//   body -> model; entity and exercise from the request; Precheck (rules run before any lock);
//   the turns; the transaction and Hold (the balance lock of what the payment spends); Validate (the payment's rules, with the closed-month check
//   of TDocumentFlow::ClosedMonth); Write (the record and its children; a withholding its own
//   save refuses raises TRefused and refuses the payment); the commit; the posting (Post), in
//   the same transaction or, when PostAfterCommit, committed on its own after it (a failure
//   there is logged: the payment is stored); the answer (the model and
//   "processoContabilizacao"); After.
// A lot runs the same steps for all its payments at once, in one transaction.
namespace TPaymentFlow {

using TDocumentFlow::N;
using TDocumentFlow::TRun;

using TDocumentFlow::TLine;

// The saves that number payment orders, the exercise's payments and the restos': each holds the
// exercise's one gapless order series from its order's insert to the end of its commit, one at a
// time. Beyond the one at work and the few that get ready behind it, a payment in its transaction
// would only wait there, holding its rows and slowing the engine for the one at work.
inline constexpr TLine kOrderLine{"ordens de pagamento", 4};

template <class TModel>
struct TSave {
    std::string Tag;          // the controller's tag, for the logs
    std::string SaveFailure;  // answered when the body gives no model
    // Before the turns and the transaction, holding nothing: the rules that no other save can
    // change the outcome of (every rule at once); its entries answer the save.
    std::function<TReturnError(TModel&, TRun&)> Precheck{};
    // Before the transaction: the balances whose turn the payment takes among this server's
    // saves (TBalanceLock::TTurn, each owner's rows in key order), waiting without a database
    // slot; kept to the commit, as the rows Hold locks.
    std::function<std::vector<std::pair<const TBalanceOwner*, std::vector<TFieldValue>>>(
        const TModel&)>
        Turns{};
    // The line the save enters before the turns (TBalanceLock::TTurn's line of that name and
    // width), for a resource its saves use one at a time: none when null.
    const TLine* Line = nullptr;
    // In the open transaction, before the rules: the rows whose balance the payment spends.
    std::function<void(const TModel&, TRun&)> Hold{};
    std::function<TReturnError(TModel&, TRun&)> Validate{};
    std::function<void(TModel&, TRun&)> Write{};
    // The book hook: the book-generation request (empty without books).
    std::function<std::string(TModel&, TRun&)> Post{};
    bool PostAfterCommit = false;
    // Once answered into the model: what starts after the save.
    std::function<void(TModel&, TRun&)> After{};
};

// AWork after the save's commit, committed on its own: the book queue keeps its rows. Its
// result goes to ATarget once committed; a failure is logged under ATag, never raised (what
// was saved stays stored).
inline void InOwnTransaction(IConnection& AConnection, const std::function<std::string()>& AWork,
                             std::string& ATarget, const std::string& ATag) {
    try {
        if (!AConnection.Starttransaction())
            throw std::runtime_error("Falha ao iniciar a gravação.");
        try {
            std::string result;
            TResourceHandler::InOpenTransaction(AConnection, [&] { result = AWork(); });
            ATarget = std::move(result);
        } catch (...) {
            Rollback(AConnection);
            throw;
        }
    } catch (const std::exception& e) {
        TLibFunctions::PrintLogs(Tlogs{ATag, e.what()}, true);
    }
}

// The answer of a posted payment: AAnswer with the book-generation request when it is an
// object (left out when the exercise keeps no books).
inline TJson Posted(TJson AAnswer, const std::string& ARequest) {
    if (!TAscii::Trim(ARequest).empty()) {
        const TJson parsed = TJsonText::Parse(ARequest);
        if (parsed.is_object())
            AAnswer["processoContabilizacao"] = parsed;
    }
    return AAnswer;
}

template <class TModel>
void SaveOnce(const TSave<TModel>& D, THorseRequest& Req, THorseResponse& Res) {
    const TKvDadosCompetencia dados = ContextOf(Req);
    auto connection = TRegisterResource::RequestConnection(Req);
    IConnection& c = *connection;
    const TJson* body = TResourceHandler::BodyObject(Req);
    if (body == nullptr)
        return TResourceHandler::AnswerFailureText(Res, D.SaveFailure);
    auto model = TModel::FromJson(*body);
    TModel& m = *model;
    // A payment is filed under the request's entity and exercise, whatever the body says: the
    // access check only vouched for the request's entity.
    m.Fent_codigo = dados.entidade;
    m.Fexe_ano = dados.exercicio;
    TRequestContent snapshot(&Req);
    TRun run{Req, c, snapshot, dados, ActionOf(m)};
    std::string request;
    if (D.Precheck) {
        const TReturnError errors = D.Precheck(m, run);
        if (!errors.status)
            return TResourceHandler::AnswerValidation(Res, errors);
    }
    // The saves of one kind, and of one balance, of this server line up here, those behind
    // holding no slot.
    std::vector<std::unique_ptr<TBalanceLock::TTurn>> turns;
    if (D.Line)
        turns.push_back(std::make_unique<TBalanceLock::TTurn>(*D.Line));
    if (D.Turns)
        for (const auto& [owner, key] : D.Turns(m))
            turns.push_back(std::make_unique<TBalanceLock::TTurn>(*owner, key));
    try {
        if (!c.Starttransaction())
            throw std::runtime_error("Falha ao iniciar a gravação.");
        D.Hold(m, run);
        const TReturnError errors = D.Validate(m, run);
        if (!errors.status) {
            Rollback(c);
            return TResourceHandler::AnswerValidation(Res, errors);
        }
        D.Write(m, run);
        if (!D.PostAfterCommit)
            request = D.Post(m, run);
        if (!c.CommitTransaction())
            throw std::runtime_error("Falha ao confirmar a gravação.");
    } catch (const TRefused& refused) {
        Rollback(c);
        return TResourceHandler::AnswerValidation(Res, refused.Errors);
    } catch (const std::exception& e) {
        Rollback(c);
        throw;
    }
    turns.clear();
    TRequestContent after(&Req);
    TRun later{Req, c, after, dados, run.Action};
    // The payment is stored: the posting is logged when it fails, never answered as a failure
    // (a retry would store the payment twice).
    if (D.PostAfterCommit)
        InOwnTransaction(
            c, [&] { return D.Post(m, later); }, request, "[" + D.Tag + ".doInsertUpdate]");
    const TJsonData answer(Posted(m.Marshal(), request));
    if (D.After)
        D.After(m, later);
    TResourceHandler::AnswerModel(Req, Res, &answer);
}

// The save, run again when it met another transaction's write (TDocumentFlow::RetryingConflicts).
template <class TModel>
void Save(const TSave<TModel>& D, THorseRequest& Req, THorseResponse& Res) {
    TDocumentFlow::RetryingConflicts(D.Tag, Req, [&] { SaveOnce(D, Req, Res); });
}

// The saves of one payment a lot shares with the single save.
template <class TLot, class TModel>
struct TLotSave {
    std::string Tag;  // "[<controller>.pagamentoLotes]", for the logs
    int BookTable = 0;
    // Every payment of the lot is written with the action of the first one (else each its own).
    bool ActionOfFirst = false;
    // Completes each filed payment from its commitment, before the transaction.
    std::function<void(TModel&, TRequestContent&, IConnection&)> Complete{};
    // In the open transaction: the rows every payment spends, all taken in one order.
    std::function<void(const std::vector<std::shared_ptr<TModel>>&, TTipoAcaoGravar, IConnection&)>
        Hold{};
    std::function<TReturnError(TLot&, TRequestContent&, IConnection&)> Validate{};
    // Writes one payment with its children; gives its order's number.
    std::function<int(TModel&, TTipoAcaoGravar, TRequestContent&, IConnection&)> Write{};
    // The filters of one payment's posted rows: its queue row, and the month's request.
    std::function<TBookDocument(const TModel&)> QueueFilter{};
    std::function<TBookDocument(const TModel&)> Filter{};
    bool PostAfterCommit = false;
    // After the commit, for each stored payment.
    std::function<void(const TModel&, TRequestContent&)> After{};
};

// The lot of the job: every payment filed under the job's entity and exercise and completed,
// the whole lot checked and written in one transaction; messageSucesso holds the month's
// book-generation request of the last payment, AOpInicial and AOpFinal the first and last order
// written (0 and 99999 when none).
template <class TLot, class TModel>
TReturnError SaveLot(const TLotSave<TLot, TModel>& D, const TRequestContent& Req, TLot& ALot,
                     IConnection& AConnection, int& AOpInicial, int& AOpFinal) {
    const auto log = [&](const std::string& AText) {
        TLibFunctions::PrintLogs(Tlogs{D.Tag, AText}, Settings().ShowLogs);
    };
    TRequestContent snapshot = Req;
    TKvDadosCompetencia dados = ContextOf(snapshot);
    AOpInicial = 0;
    AOpFinal = 99999;
    TReturnError result = TReturnError::New();
    std::vector<std::shared_ptr<TModel>> payments;
    for (const auto& item : ALot.FPayments)
        if (item)
            payments.push_back(item);
    try {
        if (payments.empty())
            throw std::runtime_error("Não enviou do pagamento em lote.");
        for (const auto& m : payments) {
            // The lot's payments are filed under the job's entity and exercise.
            m->Fent_codigo = dados.entidade;
            m->Fexe_ano = dados.exercicio;
        }
        log("Adicionando as informações dos lançamentos do pagamento em lote");
        for (const auto& m : payments) D.Complete(*m, snapshot, AConnection);
        const TTipoAcaoGravar first = ActionOf(*payments.front());
        // The lot checks and spends the balances its payments take under their locks, as a
        // single payment does, all taken in one order so that two saves never wait for each
        // other.
        if (!AConnection.Starttransaction())
            throw std::runtime_error("Falha ao iniciar a gravação.");
        D.Hold(payments, first, AConnection);
        log("Validação dos lançamentos lançamentos do pagamento em lote");
        result = D.Validate(ALot, snapshot, AConnection);
        if (!result.status) {
            Rollback(AConnection);
            return result;
        }
        const std::string today = FormatDateTime("dd/mm/yyyy", TDateTime::Now());
        log("Iniciando os lançamentos do pagamento em lote");
        TConNclistaGeracaoDAO queue(&AConnection);
        for (const auto& payment : payments) {
            TModel& m = *payment;
            m.Ftipo_pagamento = "Pagamento em Lote " + today;
            const int opNumero =
                D.Write(m, D.ActionOfFirst ? first : ActionOf(m), snapshot, AConnection);
            if (AOpInicial == 0)
                AOpInicial = opNumero;
            AOpFinal = opNumero;
            queue.getInserir_livros_tela(dados.exercicio, dados.entidade, dados.idusuario,
                                         dados.user, snapshot, m.Fpag_mes, m.Fpag_data, D.BookTable,
                                         D.QueueFilter(m), m.Fent_codigo, "");
        }
        // The month's book-generation request of the last payment.
        const TModel& last = *payments.back();
        const auto post = [&] {
            return TDocumentFlow::PostBook(D.BookTable,
                                           {.Data = last.Fpag_data,
                                            .Documento = D.Filter(last),
                                            .Valor = last.Fpag_valor,
                                            .Entidade = dados.entidade},
                                           snapshot, AConnection, dados);
        };
        if (!D.PostAfterCommit)
            result.messageSucesso = post();
        log("Lançando registros na contabilização dos pagamentos em lote");
        if (!AConnection.CommitTransaction())
            throw std::runtime_error("Falha ao confirmar a gravação.");
        // The lot is stored: the month's request is logged when it fails.
        if (D.PostAfterCommit)
            InOwnTransaction(AConnection, post, result.messageSucesso, D.Tag);
    } catch (const std::exception& e) {
        Rollback(AConnection);
        throw;
    }
    if (D.After)
        for (const auto& payment : payments)
            if (payment->Fid != kNullInt && payment->Fid > 0)
                D.After(*payment, snapshot);
    return result;
}

// The posting of payment m (filed under the request's entity and exercise, under its stored
// book number) under ATable for the rows of ADocumento, on the caller's transaction: the
// book-generation request.
template <class TModel>
std::string PostPayment(const TModel& m, int ATable, const TBookDocument& ADocumento,
                        TRequestContent& ASnapshot, IConnection& AConnection,
                        const TKvDadosCompetencia& ADados) {
    return TDocumentFlow::PostBook(ATable,
                                   {.Data = m.Fpag_data,
                                    .Documento = ADocumento,
                                    .Valor = m.Fpag_valor,
                                    .Entidade = m.Fent_codigo,
                                    .Lancamento = m.Fnclvr_lcto},
                                   ASnapshot, AConnection, ADados);
}

// The book-queue rows of the withholdings of m (budget entries under AReceita, extra-budget
// receipts under AExtra), filed under exercise AExercicio and entity AEntidade with the request's
// user, each for the entity it names.
template <class TModel>
void QueueWithholdings(const TModel& m, int AExercicio, int AEntidade, int AReceita, int AExtra,
                       TRun& ARun) {
    TConNclistaGeracaoDAO queue(&ARun.Connection);
    for (const TJson& entry : m.FretencaoOrcamentaria)
        queue.getInserir_livros_tela(
            AExercicio, AEntidade, ARun.Dados.idusuario, ARun.Dados.user, ARun.Snapshot,
            NumberOf(entry, "mesMes", "mes_mes"), TextOf(entry, "recData", "rec_data"), AReceita,
            {.Chaves = {{TBookColumn::RecNlanc, NumberOf(entry, "recNlanc", "rec_nlanc")}}},
            NumberOf(entry, "entCodigo", "ent_codigo"), "");
    for (const TJson& receipt : m.FretencaoExtraOrcamentaria)
        queue.getInserir_livros_tela(
            AExercicio, AEntidade, ARun.Dados.idusuario, ARun.Dados.user, ARun.Snapshot,
            NumberOf(receipt, "movMes", "mov_mes"), TextOf(receipt, "movData", "mov_data"), AExtra,
            {.Chaves = {{TBookColumn::MovNlanc, NumberOf(receipt, "movNlanc", "mov_nlanc")}}},
            NumberOf(receipt, "entCodigo", "ent_codigo"), "");
}

// The withholdings' book-queue rows under the payment's keys and the posting of the payment
// under ATable for the rows of ADocumento, on the caller's transaction: the month's
// book-generation request.
template <class TModel>
std::string QueueAndPost(const TModel& m, int ATable, const TBookDocument& ADocumento, int AReceita,
                         int AExtra, TRun& ARun) {
    QueueWithholdings(m, m.Fexe_ano, m.Fent_codigo, AReceita, AExtra, ARun);
    return PostPayment(m, ATable, ADocumento, ARun.Snapshot, ARun.Connection, ARun.Dados);
}

// The bank rows of the money that left: debits reconciled on the payment date, tied to the
// payment's journal entry and financial ledger posting, with AHistorico as their description.
template <class TModel>
void SaveBankRows(TModel& m, const std::string& AHistorico, TRequestContent& ASnapshot,
                  IConnection& AConnection) {
    for (const auto& row : m.Ffinanceiro) {
        if (!row)
            continue;
        TConCcLancamentos& b = *row;
        b.Fexe_ano = m.Fexe_ano;
        b.Fent_codigo = m.Fent_codigo;
        b.Fusuario = m.Fusuario;
        b.Flvr_lanc_razao = m.Flvr_razao_financeiro;
        b.Fid_lvrdiario = m.Fid_lvrdiario;
        b.Fccl_operacao = "DB";
        b.Fccl_historico = AHistorico;
        b.Fccl_cheque_ticado = 1;
        b.Fccl_lanc_manual = 0;
        b.Fccl_data = m.Fpag_data;
        b.Fccl_ticagem_data = m.Fpag_data;
        b.Fccl_dia = m.Fpag_dia;
        if (b.Fmes_mes == kNullInt || b.Fmes_mes <= 0)
            b.Fmes_mes = m.Fpag_mes;
        TTreasuryCalls::GravaLancamento(b, ActionOf(b), ASnapshot, AConnection);
    }
}

// The source breakdown of the commitment's source into a row of the payment.
using TAutomaticAnnulment::SourceCodes;

// The paying source row of a lot payment, completed from the commitment's first source S: the
// whole payment from that source (the save gives it the payment's keys).
template <class TRow, class TModel, class TSource>
void CompleteLotSource(TRow& f, const TModel& m, const TSource& s) {
    SourceCodes(f, s);
    f.Ftipo = "F";
    f.Fvalor = m.Fpag_valor;
    f.Fcod_reduzido = kNullInt;
    f.Fanulado = 0;
}

// The bank row of a lot payment, completed from the commitment's first source S: the whole
// payment, in its month, its cheque not printed. The save's SaveBankRows debits it on the
// payment's date, reconciled, under the payment's keys.
template <class TModel, class TSource>
void CompleteLotBankRow(TConCcLancamentos& b, const TModel& m, const TSource& s) {
    b.Fdrgrp_codigo = s.Fdrgrp_codigo;
    b.Fdresp_codigo = s.Fdresp_codigo;
    b.Ffonte_recursos = s.Ffonte;
    b.Ffonte_iduso = s.Fiduso;
    b.Fdesdobramento_fonte = s.Fdesdobramento;
    b.Fdestrec_codigo = s.Fdestrec_codigo;
    b.Fccl_valor = m.Fpag_valor;
    b.Fccl_cheque_impr = 0;
    b.Fmes_mes = m.Fpag_mes;
}

// Each row of ARows that is there, given the payment's keys by AKeys, written by ADao with its
// own action.
template <class TDao, class TRow, class TKeys>
void SaveRows(TDao&& ADao, const std::vector<std::shared_ptr<TRow>>& ARows, TKeys AKeys) {
    for (const auto& row : ARows) {
        if (!row)
            continue;
        AKeys(*row);
        ADao.AppendEditRecord(*row, ActionOf(*row));
    }
}

// What a lot payment m takes from its commitment (when found): the posting and annulment
// columns the client sent cleared, the commitment's history (its first AHistorico characters)
// when m has none, and its reduced code.
template <class TModel, class TCommitment>
void TakeCommitment(TModel& m, const std::shared_ptr<TCommitment>& ACommitment, size_t AHistorico) {
    for (int* member :
         {&m.Fcdeventocontabil, &m.Fcdeventocontabil_anu, &m.Flvr_razao_financeiro,
          &m.Flvr_razao_fin_anu, &m.Flvr_razao_orc, &m.Flvr_razao_orc_anu, &m.Flvr_razao_ret,
          &m.Fmes_anulacao, &m.Fnclvr_lcto, &m.Fnclvr_lcto_anu, &m.Fid_lvrdiario})
        *member = kNullInt;
    for (std::string* member :
         {&m.Fprotocolo, &m.Fprotocolo_anu, &m.Fdata_anulacao, &m.Fnum_laudo_medicao,
          &m.Fdt_inicio_laudo_med, &m.Fdt_fim_laudo_med})
        member->clear();
    m.Fvalor_laudo_med = 0;
    if (!ACommitment)
        return;
    if (TAscii::Trim(m.Fpag_historico).empty())
        m.Fpag_historico = FirstChars(ACommitment->Femp_historico, AHistorico);
    m.Fdes_codreduzido = ACommitment->Fdes_codreduzido;
}

// The failure text of a lot's route.
inline const std::string kLotFailure = "Não foi possível salvar o  lote de pagamentos.";

// The route of a lot: the body as the lot TLot, its checks when it is sent (ACheck; a broken
// rule answers the list), then the job AJob that saves it started (logged under ALogTag) and
// its protocol answered. A failure to start the job reaches the route's guard.
template <class TLot>
void StartLot(THorseRequest& Req, THorseResponse& Res,
              const std::function<TReturnError(TLot&, TRequestContent&, IConnection&)>& ACheck,
              const std::string& ALogTag, const std::string& AJob) {
    TRequestContent snapshot(&Req);
    auto connection = TRegisterResource::RequestConnection(Req);
    const TJson* body = TResourceHandler::BodyObject(Req);
    if (body == nullptr)
        return TResourceHandler::AnswerFailureText(Res, kLotFailure);
    auto lot = TLot::FromJson(*body);
    const TReturnError errors = ACheck(*lot, snapshot, *connection);
    if (!errors.status)
        return TResourceHandler::AnswerValidation(Res, errors);
    TLibFunctions::PrintLogs(Tlogs{ALogTag, AJob}, Settings().ShowLogs);
    const auto protocol = TJobLauncher::Launch(Req, AJob);
    TLibFunctions::PrintLogs(Tlogs{ALogTag, "chamou a função"}, Settings().ShowLogs);
    TResourceHandler::AnswerModel(Req, Res, protocol.get());
}

}  // namespace TPaymentFlow
