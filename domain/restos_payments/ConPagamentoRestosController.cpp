#include "domain/restos_payments/ConPagamentoRestosController.hpp"

#include <stdexcept>
#include <utility>

#include "domain/accounting/BookQueueDAO.hpp"
#include "domain/accounting/LibValida.hpp"
#include "domain/accounting/TreasuryCalls.hpp"
#include "domain/payments/ConOpDAO.hpp"
#include "domain/payments/PaymentLaterCalls.hpp"
#include "domain/restos/ConEmpenhoRestosFonteDAO.hpp"
#include "domain/restos_payments/ConNotaFiscalPagRestosDAO.hpp"
#include "domain/restos_payments/ConPagamentoRestosAnulFonteDAO.hpp"
#include "domain/restos_payments/ConPagamentoRestosDAO.hpp"
#include "domain/restos_payments/ConPagamentoRestosFonteDAO.hpp"
#include "domain/restos_payments/ConPagamentoRestosLiquidacaoDAO.hpp"
#include "domain/restos_payments/RestosPaymentSave.hpp"
#include "framework/Ascii.hpp"
#include "framework/ClientData.hpp"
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

namespace ConPagamentoRestosControllerDetail {

const std::string kPrefix = "api/v1/torvane/contabil/";
const std::string kTag = "TConPagamentoRestosController";
const std::string kSaveFailure = "Não foi possível salvar o pagamento";
const std::string kNotFound = "Pagamento de Restos não encontrado.";
// Posting codes: the payment and its budget and extra-budget withholdings.
constexpr int kTabelaPagamento = 18;
constexpr int kTabelaReceita = 8;
constexpr int kTabelaReceitaExtra = 22;

using namespace TRestosPaymentSave;

std::string TagOf(const char* AMethod) {
    return "[" + kTag + "." + AMethod + "]";
}

std::string Path(const std::string& ARoute) {
    return "/" + kPrefix + ARoute;
}

std::string N(int AValue) {
    return std::to_string(AValue);
}

// A withholding its own save refused: the payment is refused with its messages.
struct TRefused {
    TReturnError Errors;
};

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

// The withholdings of a new payment as revenue entries and extra-budget receipts, by the
// savers' payment mode inside the payment's transaction; a refusal refuses the payment.
void SaveWithholdings(TConPagamentoRestosDetalhe& m, int AOpNumero, TRequestContent& ASnapshot,
                      IConnection& AConnection) {
    const auto save = [&](std::vector<TJson>& AItems, auto& ASave) {
        for (TJson& item : AItems) {
            item["opNumero"] = AOpNumero;
            item["oldLvrRazao"] = m.Flvr_razao_financeiro;
            item["empAno"] = m.Femp_ano;
            const TReturnError result = ASave(ASnapshot, item, AConnection);
            if (!result.status)
                throw TRefused{result};
        }
    };
    save(m.FretencaoOrcamentaria, TPaymentLaterCalls::SalvaReceita);
    save(m.FretencaoExtraOrcamentaria, TPaymentLaterCalls::SalvaReceitaExtra);
}

// The book-queue rows of the withholdings under AReceita and AExtra, on the caller's
// transaction.
void QueueWithholdings(const TConPagamentoRestosDetalhe& m, int AReceita, int AExtra,
                       const TKvDadosCompetencia& dados, TRequestContent& ASnapshot,
                       IConnection& AConnection) {
    TConNclistaGeracaoDAO queue(&AConnection);
    for (const TJson& entry : m.FretencaoOrcamentaria)
        queue.getInserir_livros_tela(m.Fexe_ano, m.Fent_codigo, dados.idusuario, dados.user,
                                     ASnapshot, NumberOf(entry, "mesMes", "mes_mes"),
                                     TextOf(entry, "recData", "rec_data"), AReceita,
                                     " AND a.rec_nlanc = " +
                                         N(NumberOf(entry, "recNlanc", "rec_nlanc")),
                                     "", NumberOf(entry, "entCodigo", "ent_codigo"), "");
    for (const TJson& receipt : m.FretencaoExtraOrcamentaria)
        queue.getInserir_livros_tela(m.Fexe_ano, m.Fent_codigo, dados.idusuario, dados.user,
                                     ASnapshot, NumberOf(receipt, "movMes", "mov_mes"),
                                     TextOf(receipt, "movData", "mov_data"), AExtra,
                                     " AND a.mov_nlanc = " +
                                         N(NumberOf(receipt, "movNlanc", "mov_nlanc")),
                                     "", NumberOf(receipt, "entCodigo", "ent_codigo"), "");
}

std::string BookNumber(int ANclvrLcto) {
    return ANclvrLcto != kNullInt && ANclvrLcto >= 1 ? N(ANclvrLcto) : std::string();
}

// The answer of a posting: the record with the month's book-generation request (left out
// when the exercise keeps no books).
void AnswerPosted(THorseRequest& Req, THorseResponse& Res, TJson AAnswer,
                  const std::string& ARequest) {
    if (!TAscii::Trim(ARequest).empty()) {
        const TJson parsed = TJsonText::Parse(ARequest);
        if (parsed.is_object())
            AAnswer["processoContabilizacao"] = parsed;
    }
    const TJsonData data(std::move(AAnswer));
    TResourceHandler::AnswerModel(Req, Res, &data);
}

// The first payment of the request's list (the client filters by "id"), or ANotFound raised.
std::shared_ptr<TConPagamentoRestosDetalhe> FirstPayment(THorseRequest& Req,
                                                         IConnection& AConnection,
                                                         const char* ANotFound) {
    const auto list = TConPagamentoRestosDAO(AConnection).getConPagamento(Req);
    if (!list || list->Items.empty() || !list->Items.front())
        throw std::runtime_error(ANotFound);
    auto detail = TConPagamentoRestosDetalhe::FromJson(list->Items.front()->Marshal());
    if (!detail)
        throw std::runtime_error(ANotFound);
    return detail;
}

void AskPayment(THorseRequest& Req, const TConPagamentoRestos& d) {
    Req.Query = {{"idPagamento", N(d.Fid)},         {"idEmpenho", N(d.Fid_empenho)},
                 {"empNNumero", N(d.Femp_n_empenho)}, {"empAno", N(d.Femp_ano)},
                 {"empNEmpenho", N(d.Femp_n_empenho)}, {"pagNumero", N(d.Fpag_numero)}};
}

// What both details read: the liquidations paid (giving the first one's number, -1 without),
// the withholdings of a retention payment or the bank rows of AIdLvrdiario, and the
// commitment's first source.
int ReadLiquidations(THorseRequest& Req, IConnection& c, TConPagamentoRestosDetalhe& d) {
    AskPayment(Req, d);
    const auto liquidacoes = TConPagamentoRestosLiquidacaoDAO(c).getConpagamentoLiquidacao(Req);
    if (!liquidacoes || liquidacoes->Items.empty())
        return -1;
    d.FpagamentoLiquidacao = liquidacoes->Items;
    return d.FpagamentoLiquidacao.front()->Fliq_numero;
}

void ReadWithholdingsOrBank(THorseRequest& Req, IConnection& c, TConPagamentoRestosDetalhe& d,
                            int ALiqNumero, int AIdLvrdiario) {
    if (d.Fpag_numero != kNullInt && d.Fpag_numero < 0) {
        Req.Query = {{"empNEmpenho", N(d.Femp_n_empenho)},
                     {"empAno", N(d.Femp_ano)},
                     {"liqNumero", N(ALiqNumero)}};
        TPaymentLaterCalls::ListaRetencoes(Req, c, d.FretencaoOrcamentaria,
                                           d.FretencaoExtraOrcamentaria);
    } else if (d.Fpag_numero != kNullInt && d.Fpag_numero > 0) {
        AskPayment(Req, d);
        Req.Query["idLvrdiario"] = N(AIdLvrdiario);
        d.Ffinanceiro = TPaymentLaterCalls::ListaFinanceiro(Req, c);
    }
}

void ReadCommitmentSource(THorseRequest& Req, IConnection& c, TConPagamentoRestosDetalhe& d) {
    Req.Query = {{"idEmpenho", N(d.Fid_empenho)}};
    const auto fontes = TConEmpenhoRestosFonteDAO(c).getConEmpenhoFonte(Req);
    if (!fontes || fontes->Items.empty() || !fontes->Items.front())
        return;
    const TConEmpenhoRestosFonte& f = *fontes->Items.front();
    d.Ffonte = f.Ffonte;
    d.Fiduso = f.Fiduso;
    d.Fdesdobramento = f.Fdesdobramento;
    d.Fdrgrp_codigo = f.Fdrgrp_codigo;
    d.Fdestrec_codigo = f.Fdestrec_codigo;
    d.Fdresp_codigo = f.Fdresp_codigo;
    d.Fdesc_desdobramento = f.Fdesc_desdobramento;
    d.Ffonte_descricao = f.Fdescricao;
}

}  // namespace ConPagamentoRestosControllerDetail

void TConPagamentoRestosController::doList(THorseRequest& Req, THorseResponse& Res) {
    auto connection = TRegisterResource::RequestConnection(Req);
    const auto list = TConPagamentoRestosDAO(*connection).getConPagamento(Req);
    TResourceHandler::AnswerModel(Req, Res, list.get());
}

void TConPagamentoRestosController::doListPagamentoFonte(THorseRequest& Req,
                                                         THorseResponse& Res) {
    auto connection = TRegisterResource::RequestConnection(Req);
    const auto list = TConPagamentoRestosFonteDAO(*connection).getConpagamentoRestosFonte(Req);
    TResourceHandler::AnswerModel(Req, Res, list.get());
}

void TConPagamentoRestosController::doListDetalhe(THorseRequest& Req, THorseResponse& Res) {
    using namespace ConPagamentoRestosControllerDetail;
    auto connection = TRegisterResource::RequestConnection(Req);
    IConnection& c = *connection;
    auto detail = FirstPayment(Req, c, "Pagamento de restos não localizado.");
    TConPagamentoRestosDetalhe& d = *detail;
    AskPayment(Req, d);
    // Only the restos payment orders of the payment's numbers.
    Req.Query["opTipo"] = "2";
    if (const auto orders = TConOpDAO(c).getConOp(Req))
        d.FOp = orders->Items;
    d.Fid_op = d.Fop_numero;
    const int liquidacao = ReadLiquidations(Req, c, d);
    AskPayment(Req, d);
    if (const auto fontes = TConPagamentoRestosFonteDAO(c).getConpagamentoRestosFonte(Req))
        d.FfontePagamento = fontes->Items;
    ReadWithholdingsOrBank(Req, c, d, liquidacao, d.Fid_lvrdiario);
    ReadCommitmentSource(Req, c, d);
    TResourceHandler::AnswerModel(Req, Res, detail.get());
}

void TConPagamentoRestosController::doListDetalheAnul(THorseRequest& Req, THorseResponse& Res) {
    using namespace ConPagamentoRestosControllerDetail;
    auto connection = TRegisterResource::RequestConnection(Req);
    IConnection& c = *connection;
    auto detail = FirstPayment(Req, c, "Anulação de Pagamento de restos não localizado.");
    TConPagamentoRestosDetalhe& d = *detail;
    d.Fid_op = d.Fop_numero;
    const int liquidacao = ReadLiquidations(Req, c, d);
    AskPayment(Req, d);
    if (const auto notas = TConNotaFiscalPagRestosDAO(c).getConNotaFiscalPagRestos(Req))
        d.FnotaPagamentoRestos = notas->Items;
    AskPayment(Req, d);
    if (const auto anuladas =
            TConPagamentoRestosAnulFonteDAO(c).getConpagamentoRestosAnulFonte(Req))
        d.FfontePagamentoAnul = anuladas->Items;
    // The bank rows of the annulment's own journal link.
    ReadWithholdingsOrBank(Req, c, d, liquidacao, d.Fid_lvrdiario_anul);
    ReadCommitmentSource(Req, c, d);
    TResourceHandler::AnswerModel(Req, Res, detail.get());
}

TReturnError TConPagamentoRestosController::doSave(THorseRequest& Req,
                                                   TConPagamentoRestosDetalhe& AModel,
                                                   IConnection& AConnection) {
    using namespace ConPagamentoRestosControllerDetail;
    TConPagamentoRestosDetalhe& m = AModel;
    const TKvDadosCompetencia dados = DadosCompetenciaOf(Req);
    TRequestContent snapshot(&Req);
    const TTipoAcaoGravar action = ActionOf(m);
    TReturnError errors;
    try {
        // What the liquidations paid have left is checked and taken under their locks (a
        // change holds its own payment first), in the save's transaction.
        if (!AConnection.Starttransaction())
            throw std::runtime_error("Falha ao iniciar a gravação.");
        std::vector<TPaidKey> paid = PaidKeys(m);
        if (action == TTipoAcaoGravar::tpPut) {
            HoldPaid(AConnection, {m.Fid}, {});
            for (const TPaidKey& key : StoredPaidKeys(AConnection, m.Fid)) paid.push_back(key);
        }
        HoldPaid(AConnection, {}, paid);
        errors = validaPagamentoRestos(m, AConnection, action, Req);
        if (!errors.status) {
            Rollback(AConnection);
            return errors;
        }
        TConPagamentoRestosDAO(AConnection).AppendEditRecord(m, action, snapshot);
        const int opNumero = SaveOrder(m, snapshot, AConnection, false);
        if (m.Fpag_numero != kNullInt && m.Fpag_numero > 0)
            SaveBankRows(m,
                         "Pag. Restos nº " + N(m.Femp_n_empenho) + " - parc. nº " +
                             N(m.Fpag_numero) + " - OP nº " + N(opNumero),
                         snapshot, AConnection);
        SaveSources(m, false, AConnection);
        SaveLiquidations(m, AConnection);
        SaveInvoices(m, AConnection);
        if (action == TTipoAcaoGravar::tpPost)
            SaveWithholdings(m, opNumero, snapshot, AConnection);
        // The book queue in the same transaction: a stored payment is always queued, and a
        // failed queue leaves no payment.
        SetContextQuery(snapshot, m);
        QueueWithholdings(m, kTabelaReceita, kTabelaReceitaExtra, dados, snapshot, AConnection);
        errors.messageSucesso = TLibValida::Gerar_livros_balanco(
            m.Fpag_data, kTabelaPagamento, PaymentFilter(m), "", m.Fpag_valor, m.Fent_codigo,
            BookNumber(m.Fnclvr_lcto), snapshot, &AConnection, m.Fexe_ano, m.Fent_codigo,
            dados.idusuario, dados.user, false);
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

void TConPagamentoRestosController::doInsertUpdate(THorseRequest& Req, THorseResponse& Res) {
    using namespace ConPagamentoRestosControllerDetail;
    const TKvDadosCompetencia dados = DadosCompetenciaOf(Req);
    auto connection = TRegisterResource::RequestConnection(Req);
    const TJson* body = TResourceHandler::BodyObject(Req);
    if (body == nullptr)
        return TResourceHandler::AnswerFailureText(Res, kSaveFailure);
    auto model = TConPagamentoRestosDetalhe::FromJson(*body);
    // A payment is filed under the request's entity and exercise, whatever the body says.
    model->Fent_codigo = dados.entidade;
    model->Fexe_ano = dados.exercicio;
    const TReturnError saved = doSave(Req, *model, *connection);
    if (!saved.status)
        return TResourceHandler::AnswerValidation(Res, saved);
    AnswerPosted(Req, Res, model->Marshal(), saved.messageSucesso);
}

void TConPagamentoRestosController::doDeleteRecord(THorseRequest& Req, THorseResponse& Res) {
    using namespace ConPagamentoRestosControllerDetail;
    const TKvDadosCompetencia dados = DadosCompetenciaOf(Req);
    auto connection = TRegisterResource::RequestConnection(Req);
    IConnection& c = *connection;
    const int id = TResourceHandler::IntParam(Req, "id", "pagamento de restos");
    TConPagamentoRestosDAO dao(c);
    // Also refuses an id the request's entity and exercise hold no payment of (no date).
    const TReturnError errors = dao.ValidaExclusao(Req, id);
    if (!errors.status)
        return TResourceHandler::AnswerValidation(Res, errors);
    TRequestContent snapshot(&Req);
    std::shared_ptr<TConPagamentoRestos> stored;
    std::string request;
    bool deleted = false;
    try {
        // What the payment paid returns to its liquidations, which payments hold: the delete
        // holds the payment and them.
        if (!c.Starttransaction())
            throw std::runtime_error("Falha ao iniciar a gravação.");
        HoldPaid(c, {id}, {});
        HoldPaid(c, {}, StoredPaidKeys(c, id));
        // The queue and the rows that go with the payment are taken from the stored row.
        stored = dao.getStoredPayment(Req, id);
        deleted = stored && dao.DeleteRecordById(Req, id);
        if (deleted) {
            const TConPagamentoRestos& p = *stored;
            TConPagamentoRestosFonteDAO(c).DeleteRecordBypagamento(id);
            TConPagamentoRestosAnulFonteDAO(c).DeleteRecordByPagamento(id);
            TConPagamentoRestosLiquidacaoDAO(c).DeleteRecordBypagamento(id);
            TConNotaFiscalPagRestosDAO(c).DeleteRecordBypagamento(id);
            if (p.Fid_op != kNullInt)
                TConOpDAO(c).DeleteRecordById(p.Fid_op);
            if (p.Flvr_razao_financeiro != kNullInt)
                TTreasuryCalls::ExcluiLancamentosPorLvr(p.Flvr_razao_financeiro, snapshot, c);
            SetContextQuery(snapshot, p);
            request = TLibValida::Gerar_livros_balanco(
                p.Fpag_data, kTabelaPagamento, PaymentFilter(p), "", p.Fpag_valor,
                p.Fent_codigo, BookNumber(p.Fnclvr_lcto), snapshot, &c, dados.exercicio,
                dados.entidade, dados.idusuario, dados.user, false);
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
        return TResourceHandler::AnswerError(Res, kNotFound, 200);
    // "idOp" answers the order's number.
    stored->Fid_op = stored->Fop_numero;
    AnswerPosted(Req, Res, stored->Marshal(), request);
}

void TConPagamentoRestosController::doInsertUpdateLote(THorseRequest& Req, THorseResponse& Res) {
    TRequestContent snapshot(&Req);
    auto connection = TRegisterResource::RequestConnection(Req);
    const TJson* body = TResourceHandler::BodyObject(Req);
    if (body == nullptr)
        return TResourceHandler::AnswerFailureText(
            Res, "Não foi possível salvar o  lote de pagamentos.");
    auto lot = TConPagamentoRestosDetalhesLote::FromJson(*body);
    const TReturnError errors = validaEnvioPagamentoRestosLote(*lot, *connection, snapshot);
    if (!errors.status)
        return TResourceHandler::AnswerValidation(Res, errors);
    TLibFunctions::PrintLogs(Tlogs{"[TCheckParams.pagamentorestoslotes]", "-pagamentorestoslote"},
                             Settings().ShowLogs);
    const auto protocol = TJobLauncher::Launch(Req, "-pagamentorestoslote");
    TLibFunctions::PrintLogs(Tlogs{"[TCheckParams.pagamentorestoslotes]", "chamou a função"},
                             Settings().ShowLogs);
    TResourceHandler::AnswerModel(Req, Res, protocol.get());
}

void TConPagamentoRestosController::Registry() {
    using namespace ConPagamentoRestosControllerDetail;
    using TRegisterResource::GuardedRoute;
    using C = TConPagamentoRestosController;
    // The writing routes post entries: the dated callback goes in front of them.
    const auto Dated = [](TRegisterRoute ARoute) {
        return TRegisterResource::WithCallback(std::move(ARoute), SiaficDateCallback);
    };
    const std::string detalhe = "Falha ao requisitar o  pagamento detalhada";
    const std::string lista = "Falha ao requisitar o pagamento de restos";
    const std::string salvar = "Não foi possível salvar o pagamento.";
    for (const TRegisterRoute& route : std::vector<TRegisterRoute>{
             GuardedRoute(TRouteMethod::Get, Path("pagamentorestos/"), TagOf("doList"), lista,
                          &C::doList),
             GuardedRoute(TRouteMethod::Get, Path("pagamentorestos/detalhe/"),
                          TagOf("doListDetalhe"), detalhe, &C::doListDetalhe),
             Dated(GuardedRoute(TRouteMethod::Post, Path("pagamentorestos"),
                                TagOf("doInsertUpdate"), salvar, &C::doInsertUpdate)),
             Dated(GuardedRoute(TRouteMethod::Put, Path("pagamentorestos/"),
                                TagOf("doInsertUpdate"), salvar, &C::doInsertUpdate)),
             Dated(GuardedRoute(TRouteMethod::Post, Path("pagamentorestos/lote"),
                                TagOf("doInsertUpdateLote"),
                                "Não foi possível salvar o  lote de pagamentos.",
                                &C::doInsertUpdateLote)),
             Dated(GuardedRoute(TRouteMethod::Delete, Path("pagamentorestos/:id"),
                                TagOf("doDeleteRecord"), "Falha ao excluir o pagamento de Restos.",
                                &C::doDeleteRecord)),
             GuardedRoute(TRouteMethod::Get, Path("pagamentorestos/anulacao/"), TagOf("doList"),
                          lista, &C::doList),
             GuardedRoute(TRouteMethod::Get, Path("pagamentorestos/anulacao/detalhe/"),
                          TagOf("doListDetalheAnul"), detalhe, &C::doListDetalheAnul),
             GuardedRoute(TRouteMethod::Get, Path("pagamentorestos/listfinanceiropagamentoanular/"),
                          TagOf("doListPagamentoFonte"),
                          "Falha ao requisitar a fonte do pagamento de restos ",
                          &C::doListPagamentoFonte),
             Dated(GuardedRoute(TRouteMethod::Post, Path("pagamentorestos/anulacao/"),
                                TagOf("doInsertUpdate"), salvar, &C::doInsertUpdateAnul)),
             Dated(GuardedRoute(TRouteMethod::Put, Path("pagamentorestos/anulacao/"),
                                TagOf("doInsertUpdate"), salvar, &C::doInsertUpdateAnul)),
             Dated(GuardedRoute(TRouteMethod::Delete, Path("pagamentorestos/anulacao/:id"),
                                TagOf("doDeleteRecordAnul"),
                                "Falha ao excluir a anulação do pagamento de Restos.",
                                &C::doDeleteRecordAnul))})
        TRegisterResource::AddRoute(route);
}
