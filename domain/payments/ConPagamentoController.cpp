#include "domain/payments/ConPagamentoController.hpp"

#include <algorithm>
#include <functional>
#include <stdexcept>
#include <utility>

#include "domain/accounting/BookQueueDAO.hpp"
#include "domain/accounting/LibValida.hpp"
#include "domain/accounting/TreasuryCalls.hpp"
#include "domain/commitments/ConEmpenhoDAO.hpp"
#include "domain/commitments/ConEmpenhoFonteDAO.hpp"
#include "domain/payments/ConOpDAO.hpp"
#include "domain/payments/ConPagamentoDAO.hpp"
#include "domain/payments/ConPagamentoFonteDAO.hpp"
#include "domain/payments/PaymentLaterCalls.hpp"
#include "domain/payments/PaymentValidation.hpp"
#include "framework/Ascii.hpp"
#include "framework/BalanceLock.hpp"
#include "framework/DateTime.hpp"
#include "framework/JsonMarshal.hpp"
#include "framework/Logs.hpp"
#include "framework/ReturnDefault.hpp"
#include "framework/SystemConfig.hpp"
#include "server/core/JobLauncher.hpp"
#include "server/core/KvDadosCompetencia.hpp"
#include "server/core/RegisterResource.hpp"
#include "server/core/RequestContent.hpp"
#include "server/core/ResourceHandler.hpp"
#include "server/core/SiaficDateCallback.hpp"
#include "server/core/StatusProtocol.hpp"
#include "server/http/HorseRequest.hpp"
#include "server/http/HorseResponse.hpp"

namespace ConPagamentoControllerDetail {

const std::string kPrefix = "api/v1/torvane/contabil/";
const std::string kTag = "TConPagamentoController";
const std::string kSaveFailure = "Não foi possível salvar o pagamento";
// Posting codes: the payment, its budget and its extra-budget withholdings.
constexpr int kTabelaPagamento = 15;
constexpr int kTabelaReceita = 8;
constexpr int kTabelaReceitaExtra = 22;
constexpr size_t kHistoricoLote = 1500;

std::string TagOf(const char* AMethod) {
    return "[" + kTag + "." + AMethod + "]";
}

std::string Path(const std::string& ARoute) {
    return "/" + kPrefix + ARoute;
}

std::string N(int AValue) {
    return std::to_string(AValue);
}

TKvDadosCompetencia Context(TRequestRef Req) {
    TKvDadosCompetencia dados;
    GetDadosCompetencia(Req, dados);
    return dados;
}

// A withholding its own save refused: the payment is refused with its messages.
struct TRefused {
    TReturnError Errors;
};

template <typename T>
TTipoAcaoGravar ActionOf(const T& AItem) {
    return AItem.Fid == kNullInt || AItem.Fid < 1 ? TTipoAcaoGravar::tpPost
                                                   : TTipoAcaoGravar::tpPut;
}

void Ask(THorseRequest& Req, std::initializer_list<std::pair<const char*, std::string>> AKeys) {
    Req.Query.clear();
    for (const auto& [name, value] : AKeys) Req.Query[name] = value;
}

void Ask(TRequestContent& Req, std::initializer_list<std::pair<const char*, std::string>> AKeys) {
    Req.query.clear();
    for (const auto& [name, value] : AKeys) Req.query[name] = value;
}

template <typename TList>
auto ItemsOf(const std::shared_ptr<TList>& AList) -> decltype(AList->Items) {
    return AList ? AList->Items : decltype(AList->Items){};
}

// The first AChars characters (not bytes) of a UTF-8 text.
std::string FirstChars(const std::string& AText, size_t AChars) {
    size_t pos = 0;
    for (size_t count = 0; pos < AText.size() && count < AChars; ++count) {
        const unsigned char c = static_cast<unsigned char>(AText[pos]);
        pos += c < 0x80 ? 1 : c < 0xE0 ? 2 : c < 0xF0 ? 3 : 4;
    }
    return AText.substr(0, std::min(pos, AText.size()));
}

// The member of a withholding object under its JSON name or its column name.
int NumberOf(const TJson& AObject, const char* ACamel, const char* ASnake) {
    for (const char* name : {ACamel, ASnake}) {
        const auto it = AObject.find(name);
        if (it != AObject.end() && it->is_number_integer())
            return it->get<int>();
    }
    return kNullInt;
}

std::string TextOf(const TJson& AObject, const char* ACamel, const char* ASnake) {
    for (const char* name : {ACamel, ASnake}) {
        const auto it = AObject.find(name);
        if (it != AObject.end() && it->is_string())
            return it->get<std::string>();
    }
    return {};
}

// The payment's order: the payment's numbers into it, kind 0; its number is the payment's OP
// number (0 without an order).
int SaveOrder(TConPagamentosDetalhe& m, TRequestRef Req, IConnection& AConnection) {
    int number = 0;
    std::shared_ptr<TConOp> saved;
    for (const auto& op : m.FOp) {
        if (!op)
            continue;
        op->Fexe_ano = m.Fexe_ano;
        op->Fent_codigo = m.Fent_codigo;
        op->Fliq_numero = m.Fliq_numero;
        op->Femp_n_numero = m.Femp_n_empenho;
        op->Fpag_numero = m.Fpag_numero;
        op->Fop_tipo = 0;
        TConOpDAO(AConnection).AppendEditRecord(*op, ActionOf(*op), Req);
        number = op->Fop_numero;
        saved = op;
    }
    if (saved)
        m.FOp = {saved};
    return number;
}

// The bank rows of the money that left: debits reconciled on the payment date, tied to the
// payment's journal entry and financial ledger posting.
void SaveBankRows(TConPagamentosDetalhe& m, int AOpNumero, TRequestContent& ASnapshot,
                  IConnection& AConnection) {
    for (const auto& row : m.Ffinanceiro) {
        if (!row)
            continue;
        TConCcLancamentos& b = *row;
        b.Fexe_ano = m.Fexe_ano;
        b.Fent_codigo = m.Fent_codigo;
        b.Flvr_lanc_razao = m.Flvr_razao_financeiro;
        b.Fid_lvrdiario = m.Fid_lvrdiario;
        b.Fccl_operacao = "DB";
        b.Fccl_historico = "Pag. Empenho nº " + N(m.Femp_n_empenho) + " - parc. nº " +
                           N(m.Fpag_numero) + " - OP nº " + N(AOpNumero);
        b.Fccl_lanc_manual = 0;
        b.Fccl_cheque_ticado = 1;
        b.Fusuario = m.Fusuario;
        b.Fccl_ticagem_data = m.Fpag_data;
        b.Fccl_data = m.Fpag_data;
        b.Fccl_dia = m.Fpag_dia;
        if (b.Fmes_mes == kNullInt || b.Fmes_mes <= 0)
            b.Fmes_mes = m.Fpag_mes;
        TTreasuryCalls::GravaLancamento(b, ActionOf(b), ASnapshot, AConnection);
    }
}

// The source and withholding rows with the payment's keys; the lot makes every row kind "F".
void SaveSourceRows(TConPagamentosDetalhe& m, bool ALote, IConnection& AConnection) {
    TConPagamentoFonteDAO dao(AConnection);
    for (const auto& row : m.FfontePagamento) {
        if (!row)
            continue;
        row->Fliq_numero = m.Fliq_numero;
        row->Femp_n_empenho = m.Femp_n_empenho;
        row->Fexe_ano = m.Fexe_ano;
        row->Fent_codigo = m.Fent_codigo;
        row->Fpag_numero = m.Fpag_numero;
        row->Fid_pagamento = m.Fid;
        if (ALote)
            row->Ftipo = "F";
        dao.AppendEditRecord(*row, ActionOf(*row));
    }
}

// The withholdings of a new payment as revenue entries and extra-budget receipts, inside the
// payment's transaction; a refusal refuses the payment.
void SaveWithholdings(TConPagamentosDetalhe& m, int AOpNumero, TRequestContent& ASnapshot,
                      IConnection& AConnection) {
    const auto save = [&](std::vector<TJson>& AItems, auto& ASave) {
        for (TJson& item : AItems) {
            item["opNumero"] = AOpNumero;
            item["oldLvrRazao"] = m.Flvr_razao_financeiro;
            const TReturnError result = ASave(ASnapshot, item, AConnection);
            if (!result.status)
                throw TRefused{result};
        }
    };
    save(m.FretencaoOrcamentaria, TPaymentLaterCalls::SalvaReceita);
    save(m.FretencaoExtraOrcamentaria, TPaymentLaterCalls::SalvaReceitaExtra);
}

std::string PaymentFilter(const TConPagamento& m) {
    return " and a.emp_n_empenho = " + N(m.Femp_n_empenho) + " and a.liq_numero = " +
           N(m.Fliq_numero) + " and a.pag_numero = " + N(m.Fpag_numero);
}

void SetContextQuery(TRequestContent& ASnapshot, const TConPagamento& m) {
    Ask(ASnapshot, {{"entidade", N(m.Fent_codigo)},
                    {"exercicio", N(m.Fexe_ano)},
                    {"NomedaMaquima", "SERVIDOR"}});
}

// The month's queue rows of the withholdings and the posting of the payment (code 15); the
// book-generation request, empty for exercises without books.
std::string QueueAndPost(TConPagamentosDetalhe& m, const TKvDadosCompetencia& dados,
                         TRequestContent& ASnapshot, IConnection& AConnection) {
    SetContextQuery(ASnapshot, m);
    TConNclistaGeracaoDAO queue(&AConnection);
    for (const TJson& entry : m.FretencaoOrcamentaria)
        queue.getInserir_livros_tela(dados.exercicio, dados.entidade, dados.idusuario, dados.user,
                                     ASnapshot, NumberOf(entry, "mesMes", "mes_mes"),
                                     TextOf(entry, "recData", "rec_data"), kTabelaReceita,
                                     " AND a.rec_nlanc = " +
                                         N(NumberOf(entry, "recNlanc", "rec_nlanc")),
                                     "", NumberOf(entry, "entCodigo", "ent_codigo"), "");
    for (const TJson& receipt : m.FretencaoExtraOrcamentaria)
        queue.getInserir_livros_tela(dados.exercicio, dados.entidade, dados.idusuario, dados.user,
                                     ASnapshot, NumberOf(receipt, "movMes", "mov_mes"),
                                     TextOf(receipt, "movData", "mov_data"), kTabelaReceitaExtra,
                                     " AND a.mov_nlanc = " +
                                         N(NumberOf(receipt, "movNlanc", "mov_nlanc")),
                                     "", NumberOf(receipt, "entCodigo", "ent_codigo"), "");
    return TLibValida::Gerar_livros_balanco(
        m.Fpag_data, kTabelaPagamento, PaymentFilter(m), "", m.Fpag_valor, m.Fent_codigo,
        m.Fnclvr_lcto != kNullInt && m.Fnclvr_lcto >= 1 ? N(m.Fnclvr_lcto) : std::string(),
        ASnapshot, &AConnection, dados.exercicio, dados.entidade, dados.idusuario, dados.user,
        false);
}

// Starts the e-Sfinge export of a stored payment; a failure is logged, never answered.
void SendToEsfinge(TRequestContent& ASnapshot, const TConPagamento& m, const char* AMethod) {
    try {
        ASnapshot.query["id"] = N(m.Fid);
        ASnapshot.query["empano"] = N(m.Fexe_ano);
        TPaymentLaterCalls::EnviaPagamentoEsfinge(ASnapshot);
    } catch (const std::exception& e) {
        TLibFunctions::PrintLogs(Tlogs{TagOf(AMethod), e.what()}, true);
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
    std::sort(accounts.begin(), accounts.end());
    accounts.erase(std::unique(accounts.begin(), accounts.end()), accounts.end());
    for (const int account : accounts)
        TBalanceLock::Hold(AConnection, TBalanceOwners::BankAccount, {TFieldValue(account)});
}

void Rollback(IConnection& AConnection) {
    if (AConnection.InTransaction())
        AConnection.RollBackTransaction();
}

// AWork after the save's commit, committed on its own: the book queue keeps its rows.
std::string InOwnTransaction(IConnection& AConnection, const std::function<std::string()>& AWork) {
    if (!AConnection.Starttransaction())
        throw std::runtime_error("Falha ao iniciar a gravação.");
    try {
        std::string result = AWork();
        if (!AConnection.CommitTransaction())
            throw std::runtime_error("Falha ao confirmar a gravação.");
        return result;
    } catch (...) {
        Rollback(AConnection);
        throw;
    }
}

// What a lot payment takes from its commitment: the client's posting columns cleared, the
// history, the order, the first source row and the first bank row.
void CompleteLotPayment(TConPagamentosDetalhe& m, TRequestContent& ASnapshot,
                        IConnection& AConnection) {
    Ask(ASnapshot, {{"id", N(m.Fid_empenho)}});
    const auto commitments = TConEmpenhoDAO(AConnection).getConEmpenho(ASnapshot);
    const std::shared_ptr<TConEmpenho> commitment =
        commitments && !commitments->Items.empty() ? commitments->Items.front() : nullptr;
    for (int* member : {&m.Fcdeventocontabil, &m.Fcdeventocontabil_anu, &m.Flvr_razao_patr_anu,
                        &m.Fnclvr_lcto_anu, &m.Fnclvr_lcto, &m.Fmes_anulacao, &m.Flvr_razao_ret,
                        &m.Flvr_razao_patr, &m.Flvr_razao_orc_anu, &m.Flvr_razao_orc,
                        &m.Flvr_razao_fin_anu, &m.Flvr_razao_financeiro, &m.Fid_lvrdiario})
        *member = kNullInt;
    for (std::string* member : {&m.Fprotocolo_anu, &m.Fprotocolo, &m.Fpanu_motivo,
                                &m.Fdata_anulacao, &m.Fnum_laudo_medicao, &m.Fdt_fim_laudo_med,
                                &m.Fdt_inicio_laudo_med})
        member->clear();
    m.Fvalor_laudo_med = 0;
    m.Fpag_valor_anulado = 0;
    if (commitment) {
        if (TAscii::Trim(m.Fpag_historico).empty())
            m.Fpag_historico = FirstChars(commitment->Femp_historico, kHistoricoLote);
        m.Fdes_codreduzido = commitment->Fdes_codreduzido;
    }
    bool anySource = false, anyOrder = false;
    for (const auto& row : m.FfontePagamento) anySource = anySource || row != nullptr;
    for (const auto& op : m.FOp) anyOrder = anyOrder || op != nullptr;
    if (!anySource)
        m.FfontePagamento = {std::make_shared<TConPagamentoFonte>()};
    if (!anyOrder)
        m.FOp = {std::make_shared<TConOp>()};
    for (auto& op : m.FOp)
        if (op) {
            op->Femp_n_numero = m.Femp_n_empenho;
            op->Fliq_numero = m.Fliq_numero;
            op->Fexe_ano = m.Fexe_ano;
            op->Femp_ano = kNullInt;
            op->Fop_tipo = 0;
            break;
        }
    Ask(ASnapshot, {{"idEmpenho", N(m.Fid_empenho)}});
    const auto sources = ItemsOf(TConEmpenhoFonteDAO(AConnection).getConEmpenhoFonte(ASnapshot));
    if (sources.empty() || !sources.front())
        return;
    const auto& s = *sources.front();
    std::shared_ptr<TConPagamentoFonte> first;
    for (const auto& row : m.FfontePagamento)
        if (row) {
            first = row;
            break;
        }
    // Without a bank row the payment is refused by the validation; nothing is made up here.
    std::shared_ptr<TConCcLancamentos> bank =
        !m.Ffinanceiro.empty() ? m.Ffinanceiro.front() : nullptr;
    TConPagamentoFonte& f = *first;
    f.Fdrgrp_codigo = s.Fdrgrp_codigo;
    f.Fdresp_codigo = s.Fdresp_codigo;
    f.Ffonte = s.Ffonte;
    f.Fiduso = s.Fiduso;
    f.Fdesdobramento = s.Fdesdobramento;
    f.Fdestrec_codigo = s.Fdestrec_codigo;
    f.Ftipo = "F";
    f.Fvalor = m.Fpag_valor;
    f.Fcod_reduzido = kNullInt;
    f.Fanulado = 0;
    f.Fid_pagamento = m.Fid;
    f.Femp_n_empenho = m.Femp_n_empenho;
    f.Fliq_numero = m.Fliq_numero;
    f.Fexe_ano = m.Fexe_ano;
    f.Fent_codigo = m.Fent_codigo;
    if (!bank)
        return;
    f.Fcoc_codigo = bank->Fcoc_codigo;
    TConCcLancamentos& b = *bank;
    b.Fexe_ano = m.Fexe_ano;
    b.Fent_codigo = m.Fent_codigo;
    b.Fdrgrp_codigo = s.Fdrgrp_codigo;
    b.Fdresp_codigo = s.Fdresp_codigo;
    b.Ffonte_recursos = s.Ffonte;
    b.Ffonte_iduso = s.Fiduso;
    b.Fdesdobramento_fonte = s.Fdesdobramento;
    b.Fdestrec_codigo = s.Fdestrec_codigo;
    b.Fccl_valor = m.Fpag_valor;
    b.Fccl_operacao = "DB";
    b.Fccl_cheque_impr = 0;
    b.Fccl_cheque_ticado = 1;
    b.Fmes_mes = m.Fpag_mes;
    b.Fccl_dia = m.Fpag_dia;
    b.Fccl_data = m.Fpag_data;
    b.Fccl_ticagem_data = m.Fpag_data;
    b.Fccl_lanc_manual = 0;
}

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

    const auto keys = {std::pair<const char*, std::string>{"idPagamento", N(d.Fid)},
                       {"idEmpenho", N(d.Fid_empenho)},
                       {"idLiquidacao", N(d.Fid_liquidacao)},
                       {"empNNumero", N(d.Femp_n_empenho)},
                       {"empNEmpenho", N(d.Femp_n_empenho)},
                       {"liqNumero", N(d.Fliq_numero)},
                       {"pagNumero", N(d.Fpag_numero)}};
    Req.Query.clear();
    snapshot.query.clear();
    for (const auto& [name, value] : keys) {
        Req.Query[name] = value;
        snapshot.query[name] = value;
    }
    d.FOp = ItemsOf(TConOpDAO(c).getConOp(Req));
    d.FfontePagamento = ItemsOf(TConPagamentoFonteDAO(c).getConpagamentoFonte(snapshot));
    if (d.Fpag_numero != kNullInt && d.Fpag_numero < 0) {
        Ask(Req, {{"empNEmpenho", N(d.Femp_n_empenho)},
                  {"liqNumero", N(d.Fliq_numero)},
                  {"empAno", N(d.Fexe_ano)}});
        if (TPaymentLaterCalls::ListaRetencoes.Bound())
            TPaymentLaterCalls::ListaRetencoes(Req, c, d.FretencaoOrcamentaria,
                                               d.FretencaoExtraOrcamentaria);
    }
    if (d.Fpag_numero != kNullInt && d.Fpag_numero > 0 &&
        TPaymentLaterCalls::ListaFinanceiro.Bound()) {
        Req.Query["idLvrdiario"] = N(d.Fid_lvrdiario);
        d.Ffinanceiro = TPaymentLaterCalls::ListaFinanceiro(Req, c);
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

TReturnError TConPagamentoController::doSave(THorseRequest& Req, TConPagamentosDetalhe& AModel,
                                             IConnection& AConnection) {
    using namespace ConPagamentoControllerDetail;
    TConPagamentosDetalhe& m = AModel;
    TRequestContent snapshot(&Req);
    const TTipoAcaoGravar action = ActionOf(m);
    TReturnError errors;
    try {
        // The liquidation's payable balance is checked and spent under its lock.
        if (!AConnection.Starttransaction())
            throw std::runtime_error("Falha ao iniciar a gravação.");
        HoldPayable(AConnection, m);
        HoldDebitedAccounts(AConnection, {&m});
        errors = TPaymentValidation::validaPagamento(m, AConnection, Req, action);
        if (!errors.status) {
            Rollback(AConnection);
            return errors;
        }
        TConPagamentoDAO(AConnection).AppendEditRecord(m, action, snapshot);
        const int opNumero = SaveOrder(m, Req, AConnection);
        if (m.Fpag_numero != kNullInt && m.Fpag_numero > 0)
            SaveBankRows(m, opNumero, snapshot, AConnection);
        SaveSourceRows(m, false, AConnection);
        if (action == TTipoAcaoGravar::tpPost)
            SaveWithholdings(m, opNumero, snapshot, AConnection);
        if (!AConnection.CommitTransaction())
            throw std::runtime_error("Falha ao confirmar a gravação.");
    } catch (const TRefused& refused) {
        Rollback(AConnection);
        return refused.Errors;
    } catch (const std::exception& e) {
        Rollback(AConnection);
        throw std::runtime_error(e.what());
    }
    return errors;
}

void TConPagamentoController::doInsertUpdate(THorseRequest& Req, THorseResponse& Res) {
    using namespace ConPagamentoControllerDetail;
    const TKvDadosCompetencia dados = Context(Req);
    auto connection = TRegisterResource::RequestConnection(Req);
    const TJson* body = TResourceHandler::BodyObject(Req);
    if (body == nullptr)
        return TResourceHandler::AnswerFailureText(Res, kSaveFailure);
    auto model = TConPagamentosDetalhe::FromJson(*body);
    // A payment is filed under the request's entity and exercise, whatever the body says: the
    // access check only vouched for the request's entity.
    model->Fent_codigo = dados.entidade;
    model->Fexe_ano = dados.exercicio;
    const TReturnError saved = doSave(Req, *model, *connection);
    if (!saved.status)
        return TResourceHandler::AnswerValidation(Res, saved);
    // The payment is stored: what follows is logged when it fails, never answered as a
    // failure (a retry would store the payment twice).
    TRequestContent snapshot(&Req);
    std::string request;
    try {
        request = InOwnTransaction(*connection, [&] {
            return QueueAndPost(*model, dados, snapshot, *connection);
        });
    } catch (const std::exception& e) {
        TLibFunctions::PrintLogs(Tlogs{TagOf("doInsertUpdate"), e.what()}, true);
    }
    TJson answer = model->Marshal();
    if (!TAscii::Trim(request).empty()) {
        const TJson parsed = TJsonText::Parse(request);
        if (parsed.is_object())
            answer["processoContabilizacao"] = parsed;
    }
    SendToEsfinge(snapshot, *model, "doInsertUpdate");
    const TJsonData data(std::move(answer));
    TResourceHandler::AnswerModel(Req, Res, &data);
}

void TConPagamentoController::doDeleteRecord(THorseRequest& Req, THorseResponse& Res) {
    using namespace ConPagamentoControllerDetail;
    auto connection = TRegisterResource::RequestConnection(Req);
    IConnection& c = *connection;
    const int id = TResourceHandler::IntParam(Req, "id", "pagamento");
    TConPagamentoDAO dao(c);
    const TReturnError errors = dao.ValidaExclusao(Req, id);
    if (!errors.status)
        return TResourceHandler::AnswerValidation(Res, errors);
    TRequestContent snapshot(&Req);
    bool deleted = false;
    try {
        if (!c.Starttransaction())
            throw std::runtime_error("Falha ao iniciar a gravação.");
        // What the save wrote with the payment goes with it: its order, bank rows and source
        // rows (which would otherwise still count in the liquidation's payable balance).
        auto stored = c.GetDataSet(
            "SELECT ID_OP, LVR_RAZAO_FINANCEIRO FROM CON_PAGAMENTO WHERE ID = :ID", false);
        stored->addParameter("ID", id).open();
        int idOp = kNullInt, lvr = kNullInt;
        if (!stored->DataSet().IsEmpty()) {
            stored->DataSet().First();
            idOp = TEmpRecords::IntOf(stored->DataSet().ValueByName("ID_OP"));
            lvr = TEmpRecords::IntOf(stored->DataSet().ValueByName("LVR_RAZAO_FINANCEIRO"));
        }
        deleted = dao.DeleteRecordById(id);
        if (deleted) {
            TConPagamentoFonteDAO(c).DeleteRecordBypagamento(id);
            if (idOp != kNullInt)
                TConOpDAO(c).DeleteRecordById(idOp);
            if (lvr != kNullInt)
                TTreasuryCalls::ExcluiLancamentosPorLvr(lvr, snapshot, c);
            if (!c.CommitTransaction())
                throw std::runtime_error("Falha ao confirmar a gravação.");
        } else {
            c.RollBackTransaction();
        }
    } catch (const std::exception&) {
        Rollback(c);
        throw;
    }
    if (!deleted)
        return TResourceHandler::AnswerError(Res, "Pagamento não encontrado.", 200);
    Res.Status(200).Send(TReturnDefault::getReturn(true, "Pagamento excluído.", ""));
}

void TConPagamentoController::doInsertUpdateLote(THorseRequest& Req, THorseResponse& Res) {
    using namespace ConPagamentoControllerDetail;
    TRequestContent snapshot(&Req);
    auto connection = TRegisterResource::RequestConnection(Req);
    const TJson* body = TResourceHandler::BodyObject(Req);
    if (body == nullptr)
        return TResourceHandler::AnswerFailureText(
            Res, "Não foi possível salvar o  lote de pagamentos.");
    auto lot = TConPagamentosDetalhesLote::FromJson(*body);
    const TReturnError errors =
        TPaymentValidation::validaPagamentoLoteEnvio(*lot, snapshot, *connection);
    if (!errors.status)
        return TResourceHandler::AnswerValidation(Res, errors);
    // A failure to start the job reaches the route's guard: logged, answered 400.
    TLibFunctions::PrintLogs(Tlogs{"[TCheckParams.pagamentoLotes]", "-pagamentolote"},
                             Settings().ShowLogs);
    const auto protocol = TJobLauncher::Launch(Req, "-pagamentolote");
    TLibFunctions::PrintLogs(Tlogs{"[TCheckParams.pagamentoLotes]", "chamou a função"},
                             Settings().ShowLogs);
    TResourceHandler::AnswerModel(Req, Res, protocol.get());
}

TReturnError TConPagamentoController::doSaveLote(const TRequestContent& Req,
                                                 TConPagamentosDetalhesLote& AModel,
                                                 IConnection& Aconnection, int& opInicial,
                                                 int& OpFinal) {
    using namespace ConPagamentoControllerDetail;
    const std::string tag = TagOf("pagamentoLotes");
    TRequestContent snapshot = Req;
    const TKvDadosCompetencia dados = Context(snapshot);
    TConPagamentoDAO dao(Aconnection);
    opInicial = 0;
    OpFinal = 99999;
    TReturnError result = TReturnError::New();
    std::vector<std::shared_ptr<TConPagamentosDetalhe>> payments;
    for (const auto& item : AModel.FConPagamentoLote)
        if (item)
            payments.push_back(item);
    if (payments.empty())
        throw std::runtime_error("Não enviou do pagamento em lote.");
    TLibFunctions::PrintLogs(
        Tlogs{tag, "Adicionando as informações dos lançamentos do pagamento em lote"},
        Settings().ShowLogs);
    for (const auto& m : payments) {
        // The lot's payments are filed under the job's entity and exercise.
        m->Fent_codigo = dados.entidade;
        m->Fexe_ano = dados.exercicio;
        CompleteLotPayment(*m, snapshot, Aconnection);
    }
    TLibFunctions::PrintLogs(
        Tlogs{tag, "Validação dos lançamentos lançamentos do pagamento em lote"},
        Settings().ShowLogs);
    snapshot.query = Req.query;
    const std::string today = FormatDateTime("dd/mm/yyyy", TDateTime::Now());
    try {
        // The lot checks and spends the payable balances of its liquidations under their
        // locks, as a single payment does, taken in one order so that two lots never wait
        // for each other.
        if (!Aconnection.Starttransaction())
            throw std::runtime_error("Falha ao iniciar a gravação.");
        std::vector<const TConPagamentosDetalhe*> byLiquidation;
        for (const auto& payment : payments) byLiquidation.push_back(payment.get());
        std::sort(byLiquidation.begin(), byLiquidation.end(), [](const auto* a, const auto* b) {
            return std::make_pair(a->Femp_n_empenho, a->Fliq_numero) <
                   std::make_pair(b->Femp_n_empenho, b->Fliq_numero);
        });
        for (const TConPagamentosDetalhe* payment : byLiquidation)
            HoldPayable(Aconnection, *payment);
        HoldDebitedAccounts(Aconnection, byLiquidation);
        result = TPaymentValidation::validaPagamentoLote(AModel, snapshot, Aconnection);
        SetContextQuery(snapshot, *payments.front());
        if (!result.status) {
            Rollback(Aconnection);
            return result;
        }
        TLibFunctions::PrintLogs(Tlogs{tag, "Iniciando os lançamentos do pagamento em lote"},
                                 Settings().ShowLogs);
        TConNclistaGeracaoDAO queue(&Aconnection);
        for (const auto& payment : payments) {
            TConPagamentosDetalhe& m = *payment;
            // Each payment is an insert or an update by its own id.
            const TTipoAcaoGravar action = ActionOf(m);
            m.Ftipo_pagamento = "Pagamento em Lote " + today;
            dao.AppendEditRecordLote(m, action, snapshot);
            const int opNumero = SaveOrder(m, snapshot, Aconnection);
            if (opInicial == 0)
                opInicial = opNumero;
            OpFinal = opNumero;
            SaveBankRows(m, opNumero, snapshot, Aconnection);
            SaveSourceRows(m, true, Aconnection);
            queue.getInserir_livros_tela(dados.exercicio, dados.entidade, dados.idusuario,
                                         dados.user, snapshot, m.Fpag_mes, m.Fpag_data,
                                         kTabelaPagamento,
                                         " AND a.emp_n_empenho = " + N(m.Femp_n_empenho) +
                                             " and a.pag_numero = " + N(m.Fpag_numero) +
                                             " and a.liq_numero = " + N(m.Fliq_numero),
                                         "", m.Fent_codigo, "");
        }
        TLibFunctions::PrintLogs(
            Tlogs{tag, "Lançando registros na contabilização dos pagamentos em lote"},
            Settings().ShowLogs);
        if (!Aconnection.CommitTransaction())
            throw std::runtime_error("Falha ao confirmar a gravação.");
    } catch (const std::exception& e) {
        Rollback(Aconnection);
        throw std::runtime_error(e.what());
    }
    // The lot is stored: the month's request and the e-Sfinge sends are logged when they fail.
    const TConPagamentosDetalhe& last = *payments.back();
    try {
        result.messageSucesso = InOwnTransaction(Aconnection, [&] {
            return TLibValida::Gerar_livros_balanco(
                last.Fpag_data, kTabelaPagamento, PaymentFilter(last), "", last.Fpag_valor,
                dados.entidade, "", snapshot, &Aconnection, dados.exercicio, dados.entidade,
                dados.idusuario, dados.user, false);
        });
    } catch (const std::exception& e) {
        TLibFunctions::PrintLogs(Tlogs{tag, e.what()}, true);
    }
    for (const auto& payment : payments)
        if (payment->Fid != kNullInt && payment->Fid > 0)
            SendToEsfinge(snapshot, *payment, "pagamentoLotes");
    return result;
}

void TConPagamentoController::Registry() {
    using namespace ConPagamentoControllerDetail;
    using TRegisterResource::GuardedRoute;
    using C = TConPagamentoController;
    // The writing routes post entries: the dated callback goes in front of them.
    const auto Dated = [](TRegisterRoute ARoute) {
        return TRegisterResource::WithCallback(std::move(ARoute), SiaficDateCallback);
    };
    const std::string fonte = "Falha ao requisitar a fonte do pagamento";
    TRegisterResource::Register(TRegisterSpec<TConPagamento, TConPagamentoDAO>{
        .Prefix = kPrefix + "pagamento",
        .Tag = kTag,
        .Routes = {
            GuardedRoute(TRouteMethod::Get, Path("pagamento/"), TagOf("doList"),
                         "Falha ao requisitar o pagamento", &C::doList),
            GuardedRoute(TRouteMethod::Get, Path("pagamento/listpagamentoanular"),
                         TagOf("doList"), "Falha ao requisitar o pagamento", &C::doList),
            GuardedRoute(TRouteMethod::Get,
                         Path("pagamento/saldoliquidadodisponivel/:liqNumero/:empNempenho"),
                         TagOf("doListSaldoDisponivel"),
                         "Falha ao requisitar o valor disponivel para o empenho ",
                         &C::doListSaldoDisponivel),
            GuardedRoute(TRouteMethod::Get, Path("pagamento/detalhe/"), TagOf("doListDetalhe"),
                         "Falha ao requisitar o  pagamento detalhada", &C::doListDetalhe),
            GuardedRoute(TRouteMethod::Get, Path("pagamento/fonte/"),
                         TagOf("doListPagamentoFonte"), fonte, &C::doListPagamentoFonte),
            GuardedRoute(TRouteMethod::Get, Path("pagamento/listfinanceiropagamentoanular/"),
                         TagOf("doListPagamentoFonte"), fonte, &C::doListPagamentoFonte),
            Dated(GuardedRoute(TRouteMethod::Post, Path("pagamento"), TagOf("doInsertUpdate"),
                               "Não foi possível salvar o pagamento.", &C::doInsertUpdate)),
            GuardedRoute(TRouteMethod::Post, Path("pagamentoLote"), TagOf("doInsertUpdateLote"),
                         "Não foi possível salvar o  lote de pagamentos.",
                         &C::doInsertUpdateLote),
            Dated(GuardedRoute(TRouteMethod::Put, Path("pagamento/"), TagOf("doInsertUpdate"),
                               "Não foi possível salvar o pagamento.", &C::doInsertUpdate)),
            Dated(GuardedRoute(TRouteMethod::Delete, Path("pagamento/:id"),
                               TagOf("doDeleteRecord"), "Falha ao excluir o pagamento.",
                               &C::doDeleteRecord))}});
}
