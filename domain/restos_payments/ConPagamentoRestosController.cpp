#include "domain/restos_payments/ConPagamentoRestosController.hpp"
#include "domain/restos_payments/ConPagamentoRestosValidacao.hpp"

#include <stdexcept>

#include "domain/accounting/TreasuryCalls.hpp"
#include "domain/commitments/ChangeFloor.hpp"
#include "domain/document_flow/LiquidationFrame.hpp"
#include "domain/document_flow/PaymentFlow.hpp"
#include "domain/document_flow/PaymentSide.hpp"
#include "domain/payments/ConOpDAO.hpp"
#include "domain/payments/PaymentLaterCalls.hpp"
#include "domain/restos/ConEmpenhoRestosFonteDAO.hpp"
#include "domain/restos_payments/ConNotaFiscalPagRestosDAO.hpp"
#include "domain/restos_payments/ConPagamentoRestosAnulFonteDAO.hpp"
#include "domain/restos_payments/ConPagamentoRestosDAO.hpp"
#include "domain/restos_payments/ConPagamentoRestosFonteDAO.hpp"
#include "domain/restos_payments/ConPagamentoRestosLiquidacaoDAO.hpp"
#include "domain/restos_payments/RestosPaymentSave.hpp"
#include "framework/JsonMarshal.hpp"
#include "server/core/KvDadosCompetencia.hpp"
#include "server/core/RegisterResource.hpp"
#include "server/core/RequestContent.hpp"
#include "server/core/ResourceHandler.hpp"
#include "server/http/HorseRequest.hpp"
#include "server/http/HorseResponse.hpp"

namespace ConPagamentoRestosControllerDetail {

const std::string kTag = "TConPagamentoRestosController";
const std::string kNotFound = "Pagamento de Restos não encontrado.";
// Posting codes: the payment and its budget and extra-budget withholdings.
constexpr int kTabelaPagamento = 18;
constexpr int kTabelaReceita = 8;
constexpr int kTabelaReceitaExtra = 22;

using namespace TRestosPaymentSave;

using TDocumentFlow::N;
using TLiquidationFrame::ItemsOf;

// The payments of the request's list (the client filters by "id").
std::shared_ptr<TConPagamentoRestossList> Payments(IConnection& AConnection, THorseRequest& Req) {
    return TConPagamentoRestosDAO(AConnection).getConPagamento(Req);
}

// The keys of the payment's children.
TQueryDict PaymentKeys(const TConPagamentoRestos& d) {
    return {{"idPagamento", N(d.Fid)},
            {"idEmpenho", N(d.Fid_empenho)},
            {"empNNumero", N(d.Femp_n_empenho)},
            {"empAno", N(d.Femp_ano)},
            {"empNEmpenho", N(d.Femp_n_empenho)},
            {"pagNumero", N(d.Fpag_numero)}};
}

// What both details read: the liquidations paid (giving the first one's number, -1 without),
// the withholdings of a retention payment or the bank rows of AIdLvrdiario, and the
// commitment's first source.
int ReadLiquidations(THorseRequest& Req, IConnection& c, TConPagamentoRestosDetalhe& d) {
    d.FpagamentoLiquidacao = ItemsOf(TConPagamentoRestosLiquidacaoDAO(c).List(Req, PaymentKeys(d)));
    return d.FpagamentoLiquidacao.empty() ? -1 : d.FpagamentoLiquidacao.front()->Fliq_numero;
}

void ReadWithholdingsOrBank(THorseRequest& Req, IConnection& c, TConPagamentoRestosDetalhe& d,
                            int ALiqNumero, int AIdLvrdiario) {
    // The withholdings and the bank rows are read by a later area's readers, bound at
    // start-up.
    if (d.Fpag_numero != kNullInt && d.Fpag_numero < 0) {
        TPaymentLaterCalls::ListaRetencoes(Req,
                                           {{"empNEmpenho", N(d.Femp_n_empenho)},
                                            {"empAno", N(d.Femp_ano)},
                                            {"liqNumero", N(ALiqNumero)}},
                                           c, d.FretencaoOrcamentaria,
                                           d.FretencaoExtraOrcamentaria);
    } else if (d.Fpag_numero != kNullInt && d.Fpag_numero > 0) {
        TQueryDict keys = PaymentKeys(d);
        keys["idLvrdiario"] = N(AIdLvrdiario);
        d.Ffinanceiro = TPaymentLaterCalls::ListaFinanceiro(Req, keys, c);
    }
}

void ReadCommitmentSource(THorseRequest& Req, IConnection& c, TConPagamentoRestosDetalhe& d) {
    const auto f = TDocumentFlow::First(
        TConEmpenhoRestosFonteDAO(c).getConEmpenhoFonte(Req, {{"idEmpenho", N(d.Fid_empenho)}}));
    if (!f)
        return;
    TPaymentFlow::SourceCodes(d, *f);
    d.Fdesc_desdobramento = f->Fdesc_desdobramento;
    d.Ffonte_descricao = f->Fdescricao;
}

// One payment (POST and PUT "pagamentorestos"): what the liquidations it pays have left is
// checked and taken under their locks (a change holds its own payment first); the withholdings
// of a new payment are saved with it, and its book queue (code 18, the withholdings 8 and 22)
// is written in the same transaction: a stored payment is always queued, and a failed queue
// leaves no payment.
const TPaymentFlow::TSave<TConPagamentoRestosDetalhe> kSave{
    .Tag = kTag,
    .SaveFailure = "Não foi possível salvar o pagamento",
    // The payments of one bank account line up for it, as the ordinary payments do.
    .Turns = DebitedAccountTurns,
    .Line = &TPaymentFlow::kOrderLine,
    .Hold =
        [](const TConPagamentoRestosDetalhe& m, TPaymentFlow::TRun& ARun) {
            HoldPayments(ARun.Connection, {&m}, ARun.Action == TTipoAcaoGravar::tpPut);
        },
    .Validate =
        [](TConPagamentoRestosDetalhe& m, TPaymentFlow::TRun& ARun) {
            TReturnError errors = TConPagamentoRestosValidacao::validaPagamentoRestos(
                m, ARun.Connection, ARun.Action, ARun.Req);
            // A change never below its annulment (the change holds the payment first, as
            // the annulment does).
            if (ARun.Action == TTipoAcaoGravar::tpPut) {
                const std::string below = TChangeFloor::Refusal(
                    m.Fpag_valor, TChangeFloor::OfRestosPayment(ARun.Connection, m.Fid));
                if (!below.empty()) {
                    errors.add(&m, "pag_valor", below);
                    errors.status = false;
                }
            }
            return errors;
        },
    .Write =
        [](TConPagamentoRestosDetalhe& m, TPaymentFlow::TRun& ARun) {
            TConPagamentoRestosDAO(ARun.Connection).AppendEditRecord(m, ARun.Action, ARun.Snapshot);
            const int opNumero = SaveChildren(m, false, ARun.Snapshot, ARun.Connection);
            if (ARun.Action == TTipoAcaoGravar::tpPost)
                TPaymentLaterCalls::SaveWithholdings(m, opNumero, TJson{{"empAno", m.Femp_ano}},
                                                     ARun.Snapshot, ARun.Connection);
        },
    .Post =
        [](TConPagamentoRestosDetalhe& m, TPaymentFlow::TRun& ARun) {
            return TPaymentFlow::QueueAndPost(m, kTabelaPagamento, PaymentFilter(m), kTabelaReceita,
                                              kTabelaReceitaExtra, ARun);
        }};

}  // namespace ConPagamentoRestosControllerDetail

void TConPagamentoRestosController::doListDetalhe(THorseRequest& Req, THorseResponse& Res) {
    using namespace ConPagamentoRestosControllerDetail;
    TDocumentFlow::AnswerDetail<TConPagamentoRestosDetalhe>(
        Req, Res, "Pagamento de restos não localizado.", &Payments,
        [](TConPagamentoRestosDetalhe& d, IConnection& c, THorseRequest& Req) {
            // Only the restos payment orders of the payment's numbers.
            TQueryDict orders = PaymentKeys(d);
            orders["opTipo"] = "2";
            d.FOp = ItemsOf(TConOpDAO(c).getConOp(Req, orders));
            d.Fid_op = d.Fop_numero;
            const int liquidacao = ReadLiquidations(Req, c, d);
            d.FfontePagamento = ItemsOf(
                TConPagamentoRestosFonteDAO(c).getConpagamentoRestosFonte(Req, PaymentKeys(d)));
            ReadWithholdingsOrBank(Req, c, d, liquidacao, d.Fid_lvrdiario);
            ReadCommitmentSource(Req, c, d);
        });
}

void TConPagamentoRestosController::doListDetalheAnul(THorseRequest& Req, THorseResponse& Res) {
    using namespace ConPagamentoRestosControllerDetail;
    TDocumentFlow::AnswerDetail<TConPagamentoRestosDetalhe>(
        Req, Res, "Anulação de Pagamento de restos não localizado.", &Payments,
        [](TConPagamentoRestosDetalhe& d, IConnection& c, THorseRequest& Req) {
            d.Fid_op = d.Fop_numero;
            const int liquidacao = ReadLiquidations(Req, c, d);
            d.FnotaPagamentoRestos =
                ItemsOf(TConNotaFiscalPagRestosDAO(c).List(Req, PaymentKeys(d)));
            d.FfontePagamentoAnul =
                ItemsOf(TConPagamentoRestosAnulFonteDAO(c).getConpagamentoRestosAnulFonte(
                    Req, PaymentKeys(d)));
            // The bank rows of the annulment's own journal link.
            ReadWithholdingsOrBank(Req, c, d, liquidacao, d.Fid_lvrdiario_anul);
            ReadCommitmentSource(Req, c, d);
        });
}

void TConPagamentoRestosController::doInsertUpdate(THorseRequest& Req, THorseResponse& Res) {
    TPaymentFlow::Save(ConPagamentoRestosControllerDetail::kSave, Req, Res);
}

void TConPagamentoRestosController::doDeleteRecord(THorseRequest& Req, THorseResponse& Res) {
    using namespace ConPagamentoRestosControllerDetail;
    const TKvDadosCompetencia dados = ContextOf(Req);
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
            TConPagamentoRestosFonteDAO(c).DeleteRecordByIdMaster(id);
            TConPagamentoRestosAnulFonteDAO(c).DeleteRecordByPagamento(id);
            TConPagamentoRestosLiquidacaoDAO(c).DeleteRecordByIdMaster(id);
            TConNotaFiscalPagRestosDAO(c).DeleteRecordByIdMaster(id);
            if (p.Fid_op != kNullInt)
                TConOpDAO(c).DeleteRecordById(p.Fid_op);
            if (p.Flvr_razao_financeiro != kNullInt)
                TTreasuryCalls::ExcluiLancamentosPorLvr(p.Flvr_razao_financeiro, snapshot, c);
            // The stored payment is of the request's entity and exercise.
            request = TPaymentFlow::PostPayment(p, kTabelaPagamento, PaymentFilter(p), snapshot, c,
                                                dados);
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
    const TJsonData answer(TPaymentFlow::Posted(stored->Marshal(), request));
    TResourceHandler::AnswerModel(Req, Res, &answer);
}

void TConPagamentoRestosController::doInsertUpdateLote(THorseRequest& Req, THorseResponse& Res) {
    TPaymentFlow::StartLot<TConPagamentoRestosDetalhesLote>(
        Req, Res,
        [](TConPagamentoRestosDetalhesLote& ALot, TRequestContent& ASnapshot, IConnection& c) {
            return TConPagamentoRestosValidacao::validaEnvioPagamentoRestosLote(ALot, c, ASnapshot);
        },
        "[TCheckParams.pagamentorestoslotes]", "-pagamentorestoslote");
}

void TConPagamentoRestosController::Registry() {
    using namespace ConPagamentoRestosControllerDetail;
    using C = TConPagamentoRestosController;
    const std::string detalhe = "Falha ao requisitar o  pagamento detalhada";
    const std::string lista = "Falha ao requisitar o pagamento de restos";
    const std::string salvar = "Não foi possível salvar o pagamento.";
    TDocumentFlow::TRoutes(TDocumentFlow::kPrefix, kTag)
        .Add(TRouteMethod::Get, "pagamentorestos/", "doList", lista,
             TPaymentSide::ListOf(&TConPagamentoRestosDAO::getConPagamento))
        .Add(TRouteMethod::Get, "pagamentorestos/detalhe/", "doListDetalhe", detalhe,
             &C::doListDetalhe)
        .Add(TRouteMethod::Post, "pagamentorestos", "doInsertUpdate", salvar, &C::doInsertUpdate)
        .Add(TRouteMethod::Put, "pagamentorestos/", "doInsertUpdate", salvar, &C::doInsertUpdate)
        .Add(TRouteMethod::Post, "pagamentorestos/lote", "doInsertUpdateLote",
             TPaymentFlow::kLotFailure, &C::doInsertUpdateLote)
        .Add(TRouteMethod::Delete, "pagamentorestos/:id", "doDeleteRecord",
             "Falha ao excluir o pagamento de Restos.", &C::doDeleteRecord)
        .Add(TRouteMethod::Get, "pagamentorestos/anulacao/", "doList", lista,
             TPaymentSide::ListOf(&TConPagamentoRestosDAO::getConPagamento))
        .Add(TRouteMethod::Get, "pagamentorestos/anulacao/detalhe/", "doListDetalheAnul", detalhe,
             &C::doListDetalheAnul)
        .Add(TRouteMethod::Get, "pagamentorestos/listfinanceiropagamentoanular/",
             "doListPagamentoFonte", "Falha ao requisitar a fonte do pagamento de restos ",
             TPaymentSide::ListOf(&TConPagamentoRestosFonteDAO::getConpagamentoRestosFonte))
        .Add(TRouteMethod::Post, "pagamentorestos/anulacao/", "doInsertUpdate", salvar,
             &C::doInsertUpdateAnul)
        .Add(TRouteMethod::Put, "pagamentorestos/anulacao/", "doInsertUpdate", salvar,
             &C::doInsertUpdateAnul)
        .Add(TRouteMethod::Delete, "pagamentorestos/anulacao/:id", "doDeleteRecordAnul",
             "Falha ao excluir a anulação do pagamento de Restos.", &C::doDeleteRecordAnul);
}
