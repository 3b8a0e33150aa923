#include "domain/payments/ConPagamentoController.hpp"

#include <algorithm>
#include <initializer_list>
#include <stdexcept>
#include <utility>

#include "domain/accounting/TreasuryCalls.hpp"
#include "domain/commitments/ConEmpenhoDAO.hpp"
#include "domain/commitments/ConEmpenhoFonteDAO.hpp"
#include "domain/commitments/ChangeFloor.hpp"
#include "domain/document_flow/LiquidationFrame.hpp"
#include "domain/document_flow/PaymentFlow.hpp"
#include "domain/document_flow/Reads.hpp"
#include "domain/payments/ConOpDAO.hpp"
#include "domain/payments/ConPagamentoDAO.hpp"
#include "domain/payments/ConPagamentoFonteDAO.hpp"
#include "domain/payments/PaymentLaterCalls.hpp"
#include "domain/payments/PaymentValidation.hpp"
#include "framework/BalanceLock.hpp"
#include "framework/JsonMarshal.hpp"
#include "framework/Numbering.hpp"
#include "framework/Logs.hpp"
#include "server/core/RegisterResource.hpp"
#include "server/core/RequestContent.hpp"
#include "server/core/ResourceHandler.hpp"
#include "server/http/HorseRequest.hpp"
#include "server/http/HorseResponse.hpp"

namespace ConPagamentoControllerDetail {

using TDocumentFlow::N;
using TPaymentFlow::FirstOf;
using TPaymentFlow::TRun;

const std::string kTag = "TConPagamentoController";
// Posting codes: the payment, its budget and its extra-budget withholdings.
constexpr int kTabelaPagamento = 15;
constexpr int kTabelaReceita = 8;
constexpr int kTabelaReceitaExtra = 22;
constexpr size_t kHistoricoLote = 1500;

using TRegisterResource::TagOf;

using TLiquidationFrame::ItemsOf;

// The payment's source rows with the payment's keys (the lot makes every row kind "F"), its
// order (kind 0, with the payment's liquidation) and its bank rows (only an ordinary payment
// moves money); gives the order's number. The order is the exercise's one gapless series, held
// from its insert to the commit: only what carries its number (the bank rows' history, the
// withholdings the save writes after) comes after it.
int SaveChildren(TConPagamentosDetalhe& m, TRequestRef Req, TRequestContent& ASnapshot,
                 IConnection& AConnection, bool ALote) {
    TPaymentFlow::SaveRows(TConPagamentoFonteDAO(AConnection), m.FfontePagamento,
                           [&](TConPagamentoFonte& ARow) {
                               ARow.Fliq_numero = m.Fliq_numero;
                               ARow.Femp_n_empenho = m.Femp_n_empenho;
                               ARow.Fexe_ano = m.Fexe_ano;
                               ARow.Fent_codigo = m.Fent_codigo;
                               ARow.Fpag_numero = m.Fpag_numero;
                               ARow.Fid_pagamento = m.Fid;
                               if (ALote)
                                   ARow.Ftipo = "F";
                           });
    const int opNumero = SavePaymentOrder(m, Req, AConnection, [&](TConOp& AOp) {
        AOp.Fliq_numero = m.Fliq_numero;
        AOp.Fop_tipo = 0;
    });
    if (ALote || (m.Fpag_numero != kNullInt && m.Fpag_numero > 0))
        TPaymentFlow::SaveBankRows(m,
                                   "Pag. Empenho nº " + N(m.Femp_n_empenho) + " - parc. nº " +
                                       N(m.Fpag_numero) + " - OP nº " + N(opNumero),
                                   ASnapshot, AConnection);
    return opNumero;
}

TBookDocument PaymentFilter(const TConPagamento& m) {
    return {.Chaves = {{TBookColumn::EmpNEmpenho, m.Femp_n_empenho},
                       {TBookColumn::LiqNumero, m.Fliq_numero},
                       {TBookColumn::PagNumero, m.Fpag_numero}}};
}

// Starts the e-Sfinge export of a stored payment; a failure is logged, never answered.
void SendToEsfinge(TRequestContent& ASnapshot, const TConPagamento& m, const char* AMethod) {
    try {
        TPaymentLaterCalls::EnviaPagamentoEsfinge(ASnapshot,
                                                  {{"id", N(m.Fid)}, {"empano", N(m.Fexe_ano)}});
    } catch (const std::exception& e) {
        TLibFunctions::PrintLogs(Tlogs{TagOf(kTag, AMethod), e.what()}, true);
    }
}

// Locks the liquidation a payment pays, in the save's transaction.
void HoldPayable(IConnection& AConnection, const TConPagamento& m) {
    TBalanceLock::Hold(AConnection, TBalanceOwners::Liquidation,
                       {TFieldValue(m.Femp_n_empenho), TFieldValue(m.Fliq_numero),
                        TFieldValue(m.Fexe_ano), TFieldValue(m.Fent_codigo)});
}

// Locks the bank accounts the payments debit, after their liquidations, each once and in code
// order (as every save that debits accounts takes them), so that a payment and another debit
// of the same account never both spend its balance.
void HoldDebitedAccounts(IConnection& AConnection,
                         const std::vector<const TConPagamentosDetalhe*>& APayments) {
    std::vector<int> accounts;
    for (const TConPagamentosDetalhe* payment : APayments)
        for (const auto& row : payment->FfontePagamento)
            if (row && row->Ftipo == "F" && row->Fcoc_codigo != kNullInt)
                accounts.push_back(row->Fcoc_codigo);
    TBalanceLock::HoldEach(AConnection, TBalanceOwners::BankAccount, std::move(accounts));
}

// The turns of the bank accounts a payment debits, in code order (HoldDebitedAccounts's).
std::vector<std::pair<const TBalanceOwner*, std::vector<TFieldValue>>> DebitedAccountTurns(
    const TConPagamentosDetalhe& m) {
    std::vector<int> accounts;
    for (const auto& row : m.FfontePagamento)
        if (row && row->Ftipo == "F" && row->Fcoc_codigo != kNullInt)
            accounts.push_back(row->Fcoc_codigo);
    std::sort(accounts.begin(), accounts.end());
    accounts.erase(std::unique(accounts.begin(), accounts.end()), accounts.end());
    std::vector<std::pair<const TBalanceOwner*, std::vector<TFieldValue>>> turns;
    for (const int account : accounts)
        turns.push_back({&TBalanceOwners::BankAccount, {TFieldValue(account)}});
    return turns;
}

// What a lot payment takes from its commitment: the client's posting columns cleared, the
// history, the order, the first source row and the first bank row.
void CompleteLotPayment(TConPagamentosDetalhe& m, TRequestContent& ASnapshot,
                        IConnection& AConnection) {
    TPaymentFlow::TakeCommitment(
        m,
        TDocumentFlow::First(
            TConEmpenhoDAO(AConnection).getConEmpenho(ASnapshot, {{"id", N(m.Fid_empenho)}})),
        kHistoricoLote);
    for (int* member : {&m.Flvr_razao_patr_anu, &m.Flvr_razao_patr}) *member = kNullInt;
    m.Fpanu_motivo.clear();
    m.Fpag_valor_anulado = 0;
    if (!FirstOf(m.FfontePagamento))
        m.FfontePagamento = {std::make_shared<TConPagamentoFonte>()};
    if (!FirstOf(m.FOp))
        m.FOp = {std::make_shared<TConOp>()};
    TConOp& op = *FirstOf(m.FOp);
    op.Femp_n_numero = m.Femp_n_empenho;
    op.Fliq_numero = m.Fliq_numero;
    op.Fexe_ano = m.Fexe_ano;
    op.Femp_ano = kNullInt;
    op.Fop_tipo = 0;
    const auto sources =
        ItemsOf(TConEmpenhoFonteDAO(AConnection)
                    .getConEmpenhoFonte(ASnapshot, {{"idEmpenho", N(m.Fid_empenho)}}));
    if (sources.empty() || !sources.front())
        return;
    const auto& s = *sources.front();
    // Without a bank row the payment is refused by the validation; nothing is made up here.
    std::shared_ptr<TConCcLancamentos> bank =
        !m.Ffinanceiro.empty() ? m.Ffinanceiro.front() : nullptr;
    TConPagamentoFonte& f = *FirstOf(m.FfontePagamento);
    TPaymentFlow::CompleteLotSource(f, m, s);
    if (!bank)
        return;
    f.Fcoc_codigo = bank->Fcoc_codigo;
    TPaymentFlow::CompleteLotBankRow(*bank, m, s);
}

// One payment (POST and PUT "pagamento"): its liquidation's payable balance and the accounts it
// debits are checked and spent under their locks; the withholdings of a new payment are saved
// with it; the posting (code 15, the withholdings 8 and 22) is committed on its own after it, and
// the e-Sfinge export starts.
const TPaymentFlow::TSave<TConPagamentosDetalhe> kSave{
    .Tag = kTag,
    .SaveFailure = "Não foi possível salvar o pagamento",
    // The payments of one bank account wait for each other's commit in its turn, without a
    // database slot, so the commitments and liquidations behind them still find one.
    // A new payment runs its rules before its turn, every one at once but the balances; holding
    // its liquidation and accounts it checks those, which another save can spend meanwhile. A
    // change runs them all under its locks.
    .Precheck =
        [](TConPagamentosDetalhe& m, TRun& ARun) {
            if (ARun.Action != TTipoAcaoGravar::tpPost) {
                TReturnError none = TReturnError::New();
                none.status = true;
                return none;
            }
            const TReturnError rules = TPaymentValidation::validaPagamento(
                m, ARun.Connection, ARun.Req, ARun.Action, false);
            // A broken rule answers every one, the balances' among them, as a change does.
            return rules.status ? rules
                                : TPaymentValidation::validaPagamento(m, ARun.Connection,
                                                                      ARun.Req, ARun.Action);
        },
    .Turns = DebitedAccountTurns,
    .Line = &TPaymentFlow::kOrderLine,
    // A change holds its payment first, as its annulments hold it.
    .Hold =
        [](const TConPagamentosDetalhe& m, TRun& ARun) {
            if (ARun.Action == TTipoAcaoGravar::tpPut)
                TBalanceLock::Hold(ARun.Connection, TBalanceOwners::Payment, {TFieldValue(m.Fid)});
            HoldPayable(ARun.Connection, m);
            HoldDebitedAccounts(ARun.Connection, {&m});
        },
    .Validate =
        [](TConPagamentosDetalhe& m, TRun& ARun) {
            if (ARun.Action == TTipoAcaoGravar::tpPost)
                return TPaymentValidation::saldosPagamento(m, ARun.Connection, ARun.Req,
                                                           ARun.Action);
            TReturnError errors =
                TPaymentValidation::validaPagamento(m, ARun.Connection, ARun.Req, ARun.Action);
            // A change never below what its annulments took.
            if (ARun.Action == TTipoAcaoGravar::tpPut) {
                const std::string below = TChangeFloor::Refusal(
                    m.Fpag_valor, TChangeFloor::OfPayment(ARun.Connection, m.Fid));
                if (!below.empty()) {
                    errors.add(&m, "pag_valor", below);
                    errors.status = false;
                }
            }
            return errors;
        },
    .Write =
        [](TConPagamentosDetalhe& m, TRun& ARun) {
            TConPagamentoDAO(ARun.Connection).AppendEditRecord(m, ARun.Action, ARun.Snapshot);
            const int opNumero = SaveChildren(m, ARun.Req, ARun.Snapshot, ARun.Connection, false);
            if (ARun.Action == TTipoAcaoGravar::tpPost)
                TPaymentLaterCalls::SaveWithholdings(m, opNumero, TJson::object(), ARun.Snapshot,
                                                     ARun.Connection);
        },
    .Post =
        [](TConPagamentosDetalhe& m, TRun& ARun) {
            return TPaymentFlow::QueueAndPost(m, kTabelaPagamento, PaymentFilter(m), kTabelaReceita,
                                              kTabelaReceitaExtra, ARun);
        },
    .PostAfterCommit = true,
    .After = [](TConPagamentosDetalhe& m,
                TRun& ARun) { SendToEsfinge(ARun.Snapshot, m, "doInsertUpdate"); }};

// The lot of the job: each payment an insert or an update by its own id, its liquidation's
// payable balance and its accounts held in one order; the month's request committed on its own.
const TPaymentFlow::TLotSave<TConPagamentosDetalhesLote, TConPagamentosDetalhe> kLot{
    .Tag = TagOf(kTag, "pagamentoLotes"),
    .BookTable = kTabelaPagamento,
    .Complete = &CompleteLotPayment,
    .Hold =
        [](const std::vector<std::shared_ptr<TConPagamentosDetalhe>>& APayments, TTipoAcaoGravar,
           IConnection& AConnection) {
            // The payments it changes first, in ID order, as their annulments hold them.
            std::vector<int> changed;
            for (const auto& payment : APayments)
                if (TPaymentFlow::ActionOf(*payment) == TTipoAcaoGravar::tpPut)
                    changed.push_back(payment->Fid);
            std::sort(changed.begin(), changed.end());
            changed.erase(std::unique(changed.begin(), changed.end()), changed.end());
            for (const int id : changed)
                TBalanceLock::Hold(AConnection, TBalanceOwners::Payment, {TFieldValue(id)});
            std::vector<const TConPagamentosDetalhe*> byLiquidation;
            for (const auto& payment : APayments) byLiquidation.push_back(payment.get());
            std::sort(byLiquidation.begin(), byLiquidation.end(), [](const auto* a, const auto* b) {
                return std::make_pair(a->Femp_n_empenho, a->Fliq_numero) <
                       std::make_pair(b->Femp_n_empenho, b->Fliq_numero);
            });
            for (const TConPagamentosDetalhe* payment : byLiquidation)
                HoldPayable(AConnection, *payment);
            HoldDebitedAccounts(AConnection, byLiquidation);
            // It numbers the payments of many commitments, before anything else it numbers.
            TNumbering::HoldEverySeries(AConnection, "CON_PAGAMENTO");
        },
    .Validate =
        [](TConPagamentosDetalhesLote& ALot, TRequestContent& ASnapshot, IConnection& AConnection) {
            TReturnError errors =
                TPaymentValidation::validaPagamentoLote(ALot, ASnapshot, AConnection);
            // A payment the lot changes never below what its annulments took.
            for (const auto& m : ALot.FPayments) {
                if (!m || TPaymentFlow::ActionOf(*m) != TTipoAcaoGravar::tpPut)
                    continue;
                const std::string below = TChangeFloor::Refusal(
                    m->Fpag_valor, TChangeFloor::OfPayment(AConnection, m->Fid));
                if (!below.empty()) {
                    errors.add(m.get(), "pag_valor", below);
                    errors.status = false;
                }
            }
            return errors;
        },
    .Write =
        [](TConPagamentosDetalhe& m, TTipoAcaoGravar AAction, TRequestContent& ASnapshot,
           IConnection& AConnection) {
            TConPagamentoDAO(AConnection).AppendEditRecordLote(m, AAction, ASnapshot);
            return SaveChildren(m, ASnapshot, ASnapshot, AConnection, true);
        },
    .QueueFilter =
        [](const TConPagamentosDetalhe& m) {
            return TBookDocument{.Chaves = {{TBookColumn::EmpNEmpenho, m.Femp_n_empenho},
                                            {TBookColumn::PagNumero, m.Fpag_numero},
                                            {TBookColumn::LiqNumero, m.Fliq_numero}}};
        },
    .Filter = &PaymentFilter,
    .PostAfterCommit = true,
    .After = [](const TConPagamentosDetalhe& m,
                TRequestContent& ASnapshot) { SendToEsfinge(ASnapshot, m, "pagamentoLotes"); }};

}  // namespace ConPagamentoControllerDetail

void TConPagamentoController::doList(THorseRequest& Req, THorseResponse& Res) {
    TRequestContent snapshot(&Req);
    auto connection = TRegisterResource::RequestConnection(Req);
    const auto list = TConPagamentoDAO(*connection).getConPagamento(snapshot);
    TResourceHandler::AnswerModel(Req, Res, list.get());
}

void TConPagamentoController::doListDetalhe(THorseRequest& Req, THorseResponse& Res) {
    using namespace ConPagamentoControllerDetail;
    TRequestContent snapshot(&Req);
    auto connection = TRegisterResource::RequestConnection(Req);
    IConnection& c = *connection;
    const auto list = TConPagamentoDAO(c).getConPagamento(snapshot);
    if (!list || list->Items.empty() || !list->Items.front())
        throw std::runtime_error("Pagamento não localizado.");
    auto detail = std::make_shared<TConPagamentosDetalhe>();
    static_cast<TConPagamento&>(*detail) = *list->Items.front();
    TConPagamentosDetalhe& d = *detail;

    // The children of the payment's numbers.
    const TQueryDict keys = {{"idPagamento", N(d.Fid)},
                             {"idEmpenho", N(d.Fid_empenho)},
                             {"idLiquidacao", N(d.Fid_liquidacao)},
                             {"empNNumero", N(d.Femp_n_empenho)},
                             {"empNEmpenho", N(d.Femp_n_empenho)},
                             {"liqNumero", N(d.Fliq_numero)},
                             {"pagNumero", N(d.Fpag_numero)}};
    d.FOp = ItemsOf(TConOpDAO(c).getConOp(Req, keys));
    d.FfontePagamento = ItemsOf(TConPagamentoFonteDAO(c).getConpagamentoFonte(snapshot, keys));
    // The withholdings and the bank rows are read by a later area's readers, bound at
    // start-up.
    if (d.Fpag_numero != kNullInt && d.Fpag_numero < 0)
        TPaymentLaterCalls::ListaRetencoes(Req,
                                           {{"empNEmpenho", N(d.Femp_n_empenho)},
                                            {"liqNumero", N(d.Fliq_numero)},
                                            {"empAno", N(d.Fexe_ano)}},
                                           c, d.FretencaoOrcamentaria,
                                           d.FretencaoExtraOrcamentaria);
    if (d.Fpag_numero != kNullInt && d.Fpag_numero > 0) {
        TQueryDict bankKeys = keys;
        bankKeys["idLvrdiario"] = N(d.Fid_lvrdiario);
        d.Ffinanceiro = TPaymentLaterCalls::ListaFinanceiro(Req, bankKeys, c);
    }
    TResourceHandler::AnswerModel(Req, Res, detail.get());
}

void TConPagamentoController::doListPagamentoFonte(THorseRequest& Req, THorseResponse& Res) {
    TRequestContent snapshot(&Req);
    auto connection = TRegisterResource::RequestConnection(Req);
    const auto list = TConPagamentoFonteDAO(*connection).getConpagamentoFonte(snapshot);
    TResourceHandler::AnswerModel(Req, Res, list.get());
}

void TConPagamentoController::doListSaldoDisponivel(THorseRequest& Req, THorseResponse& Res) {
    using namespace ConPagamentoControllerDetail;
    auto connection = TRegisterResource::RequestConnection(Req);
    const int liquidacao = TResourceHandler::IntParam(Req, "liqNumero", "liquidação");
    const int empenho = TResourceHandler::IntParam(Req, "empNempenho", "empenho");
    TRequestContent snapshot(&Req);
    const double saldo =
        TConPagamentoDAO(*connection).saldoDisponivel(snapshot, liquidacao, empenho);
    const TJsonData data(TJson{{"saldopagamentodisponivel", saldo}});
    TResourceHandler::AnswerModel(Req, Res, &data);
}

void TConPagamentoController::doInsertUpdate(THorseRequest& Req, THorseResponse& Res) {
    TPaymentFlow::Save(ConPagamentoControllerDetail::kSave, Req, Res);
}

void TConPagamentoController::doDeleteRecord(THorseRequest& Req, THorseResponse& Res) {
    static const TDocumentFlow::TDelete kDelete{
        .IdName = "pagamento",
        .NotFound = "Pagamento não encontrado.",
        .Deleted = "Pagamento excluído.",
        .Check = [](THorseRequest& Req, IConnection& c,
                    int id) { return TConPagamentoDAO(c).ValidaExclusao(Req, id); },
        // Held as its annulment holds it: a delete and an annulment of one payment run one
        // after the other, and the second sees what the first did.
        .Owner = &TBalanceOwners::Payment,
        .Rows =
            [](THorseRequest& Req, IConnection& c, int id) {
                // What the save wrote with the payment goes with it: its order, bank rows and
                // source rows (which would otherwise still count in the liquidation's payable
                // balance).
                auto stored = TDocumentFlow::Opened(
                    c, "SELECT ID_OP, LVR_RAZAO_FINANCEIRO FROM CON_PAGAMENTO WHERE ID = :ID",
                    {{"ID", id}});
                const int idOp = TEmpRecords::IntOf(TDocumentFlow::FirstValue(stored, "ID_OP"));
                const int lvr =
                    TEmpRecords::IntOf(TDocumentFlow::FirstValue(stored, "LVR_RAZAO_FINANCEIRO"));
                if (!TConPagamentoDAO(c).DeleteRecordById(id))
                    return false;
                TConPagamentoFonteDAO(c).DeleteRecordBypagamento(id);
                if (idOp != kNullInt)
                    TConOpDAO(c).DeleteRecordById(idOp);
                TRequestContent snapshot(&Req);
                if (lvr != kNullInt)
                    TTreasuryCalls::ExcluiLancamentosPorLvr(lvr, snapshot, c);
                return true;
            }};
    TDocumentFlow::Delete(kDelete, Req, Res);
}

void TConPagamentoController::doInsertUpdateLote(THorseRequest& Req, THorseResponse& Res) {
    TPaymentFlow::StartLot<TConPagamentosDetalhesLote>(
        Req, Res, &TPaymentValidation::validaPagamentoLoteEnvio, "[TCheckParams.pagamentoLotes]",
        "-pagamentolote");
}

TReturnError TConPagamentoController::doSaveLote(const TRequestContent& Req,
                                                 TConPagamentosDetalhesLote& AModel,
                                                 IConnection& Aconnection, int& opInicial,
                                                 int& OpFinal) {
    return TPaymentFlow::SaveLot(ConPagamentoControllerDetail::kLot, Req, AModel, Aconnection,
                                 opInicial, OpFinal);
}

void TConPagamentoController::Registry() {
    using namespace ConPagamentoControllerDetail;
    using C = TConPagamentoController;
    const std::string lista = "Falha ao requisitar o pagamento";
    const std::string fonte = "Falha ao requisitar a fonte do pagamento";
    const std::string salvar = "Não foi possível salvar o pagamento.";
    TDocumentFlow::TRoutes routes(TDocumentFlow::kPrefix, kTag);
    routes.Add(TRouteMethod::Get, "pagamento/", "doList", lista, &C::doList)
        .Add(TRouteMethod::Get, "pagamento/listpagamentoanular", "doList", lista, &C::doList)
        .Add(TRouteMethod::Get, "pagamento/saldoliquidadodisponivel/:liqNumero/:empNempenho",
             "doListSaldoDisponivel", "Falha ao requisitar o valor disponivel para o empenho ",
             &C::doListSaldoDisponivel)
        .Add(TRouteMethod::Get, "pagamento/detalhe/", "doListDetalhe",
             "Falha ao requisitar o  pagamento detalhada", &C::doListDetalhe)
        .Add(TRouteMethod::Get, "pagamento/fonte/", "doListPagamentoFonte", fonte,
             &C::doListPagamentoFonte)
        .Add(TRouteMethod::Get, "pagamento/listfinanceiropagamentoanular/", "doListPagamentoFonte",
             fonte, &C::doListPagamentoFonte)
        .Add(TRouteMethod::Post, "pagamento", "doInsertUpdate", salvar, &C::doInsertUpdate);
    // The lot only starts a job: no entry is posted here, so no dated callback.
    TRegisterResource::AddRoute(TRegisterResource::GuardedRoute(
        TRouteMethod::Post, "/" + TDocumentFlow::kPrefix + "pagamentoLote",
        TagOf(kTag, "doInsertUpdateLote"), TPaymentFlow::kLotFailure, &C::doInsertUpdateLote));
    routes.Add(TRouteMethod::Put, "pagamento/", "doInsertUpdate", salvar, &C::doInsertUpdate)
        .Add(TRouteMethod::Delete, "pagamento/:id", "doDeleteRecord",
             "Falha ao excluir o pagamento.", &C::doDeleteRecord);
}
