#include "domain/revenue/ConLancMovimentoExtraAnulController.hpp"
#include "domain/document_flow/Reads.hpp"

#include <cmath>
#include <map>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "domain/accounting/LibValida.hpp"
#include "domain/document_flow/DocumentFlow.hpp"
#include "domain/payments/ConOpDAO.hpp"
#include "domain/payments/PaymentLaterCalls.hpp"
#include "domain/revenue/ConLancMovExtraVincDAO.hpp"
#include "domain/revenue/ConLancMovimentoExtAnuFontDAO.hpp"
#include "domain/revenue/ConLancMovimentoExtraController.hpp"
#include "domain/revenue/ConLancMovimentoExtraDAO.hpp"
#include "domain/revenue/ExtraReceiptBalance.hpp"
#include "framework/Ascii.hpp"
#include "framework/BalanceLock.hpp"
#include "framework/DateTime.hpp"
#include "framework/JsonMarshal.hpp"
#include "framework/PostingMonths.hpp"
#include "framework/ReturnDefault.hpp"
#include "server/core/RegisterResource.hpp"
#include "server/core/RequestContent.hpp"
#include "server/core/ResourceHandler.hpp"
#include "server/core/SiaficDateCallback.hpp"
#include "server/http/HorseRequest.hpp"
#include "server/http/HorseResponse.hpp"

namespace ConLancMovimentoExtraAnulControllerDetail {

// The handlers answer for the movements' controller, whose annulment group this is.
const std::string kTag = "TConLancMovimentoExtraController";
const std::string kSaveFailure = "Não foi possível salvar a anulação do pagamento.";
// Posting codes of an annulment: without and with an interfering entity.
constexpr int kTabelaAnulacao = 29;
constexpr int kTabelaAnulacaoInterferencia = 35;

using TDocumentFlow::N;

bool Blank(int AValue) {
    return AValue == kNullInt || AValue < 1;
}

std::optional<TDateTime> DateOf(const std::string& AText) {
    const std::string text = TAscii::Trim(AText);
    if (const auto date = TryStrToDate(text))
        return date->DateOnly();
    if (const auto iso = TryISO8601ToDate(text))
        return iso->DateOnly();
    return std::nullopt;
}

std::string Queue(const TConLancMovimentoExtraDetalhe& m, const TKvDadosCompetencia& dados,
                  TRequestContent& snapshot, IConnection& AConnection) {
    const bool interference = !Blank(m.Fent_interferencial);
    return TLibValida::Gerar_livros_balanco({
        .Data = m.Fdata_anulacao,
        .Tabela = interference ? kTabelaAnulacaoInterferencia : kTabelaAnulacao,
        .Documento = {.Chaves = {{TBookColumn::MovNlanc, m.Fmov_nlanc}},
                      .Tipo = TBookExtraKind::Movimento},
        .Entidade = m.Fent_codigo,
        .EntidadeRequisicao = dados.entidade,
        .Exercicio = dados.exercicio,
        .Usuario = dados.idusuario,
        .NomeUsuario = dados.user,
        .Livros = Blank(m.Fnclvr_lcto_anu) ? std::string() : N(m.Fnclvr_lcto_anu),
        .Requisicao = snapshot,
        .Conexao = &AConnection,
    });
}

// Whether the body's links say what the annulment gives back to each of them: what they carry
// comes, to the cent, to the annulled value. A body that sends them without (or with what an
// earlier annulment of another value gave them) leaves the spread to the save.
bool LinksCarryAnnulled(const TConLancMovimentoExtraDetalhe& m) {
    long long cents = 0;
    for (const auto& link : m.FconLancMovExtraVincs)
        if (link && link->Fmov_valor_anulado > 0)
            cents += std::llround(link->Fmov_valor_anulado * 100);
    return cents > 0 && cents == std::llround(m.Fpag_valor_anulado * 100);
}

}  // namespace ConLancMovimentoExtraAnulControllerDetail

TReturnError TConLancMovimentoExtraAnulController::validaAnulacao(
    TConLancMovimentoExtraDetalhe& AModel, const TConLancMovimentoExtra* AStored,
    const TKvDadosCompetencia& ADados) {
    using namespace ConLancMovimentoExtraAnulControllerDetail;
    TConLancMovimentoExtraDetalhe& m = AModel;
    TReturnError result = TReturnError::New();
    try {
        // What the row holds is the stored movement's, not the body's.
        const std::string bodyProtocol = TAscii::Trim(m.Fprotocolo_anu);
        if (AStored != nullptr) {
            m.Fmov_nlanc = AStored->Fmov_nlanc;
            m.Fmov_valor = AStored->Fmov_valor;
            m.Fmov_data = AStored->Fmov_data;
            m.Fent_interferencial = AStored->Fent_interferencial;
            m.Fprotocolo_anu = AStored->Fprotocolo_anu;
            m.Fnclvr_lcto_anu = AStored->Fnclvr_lcto_anu;
            m.Fid_op = AStored->Fid_op;
            m.Ftce_codigo = AStored->Ftce_codigo;
        }
        const std::string date = TAscii::Trim(m.Fdata_anulacao);
        const std::optional<TDateTime> annulled = date.empty() ? std::nullopt : DateOf(date);
        const int month = annulled ? annulled->Decode().Month : 0;
        const int year = annulled ? annulled->Decode().Year : 0;
        if (AStored == nullptr)
            result.add(&m, "mov_nlanc", "Movimento Extra não localizado.");
        if (!bodyProtocol.empty() || !TAscii::Trim(m.Fprotocolo_anu).empty())
            result.add(&m, "protocolo_anu",
                       "Este pagamento não pode ser alterado, pois a competência já foi "
                       "protocolada.");
        if (m.Fpag_valor_anulado <= 0)
            result.add(&m, "pag_valor_anulado", "O valor da Anulação não pode ser menor que Zero.");
        if (m.Fpag_valor_anulado > m.Fmov_valor)
            result.add(&m, "pag_valor_anulado",
                       "O valor da Anulação não pode ser maior que o valor do Lançamento.");
        if (AStored != nullptr && Blank(m.Fmov_nlanc))
            result.add(&m, "mov_nlanc", "O Campo Lançamento não pode ficar em branco.");
        if (date.empty())
            result.add(&m, "data_anulacao",
                       "O Campo Data da Anulação do Pagamento não pode ficar em branco.");
        if (!date.empty()) {
            const TDateTime when = annulled ? *annulled : TDateTime::Today();
            const auto movement = DateOf(m.Fmov_data);
            if (movement && when < *movement)
                result.add(&m, "data_anulacao",
                           "A data da Anulação do Pagamento não pode ser inferior a data do "
                           "Lançamento.");
        }
        if (TAscii::Trim(m.Fanu_motivo).empty())
            result.add(&m, "anu_motivo", "O Campo Motivo não pode ficar em branco.");
        if (year != ADados.exercicio)
            result.add(&m, "data_anulacao",
                       "Você está tentando lançar uma Anulação de Pagamento com a data fora do "
                       "exercício selecionado. Não é permitido o lançamento de uma Anulação de "
                       "Receita fora do exercício selecionado no momento.");
        if (month != ADados.competencia)
            result.add(&m, "data_anulacao",
                       std::string("Você está tentando lançar uma Anulação de Pagamento com a "
                                   "data no mês de ") +
                           (month >= 1 && month <= 12 ? MonthName(month) : "") +
                           " Não é permitido o lançamento de uma Anulação de Receita fora do "
                           "mês selecionado no momento.");
        if (Blank(m.Fmes_anulacao))
            m.Fmes_anulacao = month;
    } catch (const std::exception& e) {
        result.add(nullptr, "undefined", e.what());
    }
    result.status = result.errorCount() == 0;
    return result;
}

namespace ConLancMovimentoExtraAnulControllerDetail {

// The annulment on the document frame: written into the stored movement under its lock, with
// its sources and links, and queued in the same transaction.
const TDocumentFlow::TSave<TConLancMovimentoExtraDetalhe> kSave{
    .Tag = kTag,
    .SaveFailure = kSaveFailure,
    .File =
        [](TConLancMovimentoExtraDetalhe& m, const TKvDadosCompetencia& dados) {
            m.Fent_codigo = dados.entidade;
            m.Fexe_ano = dados.exercicio;
        },
    .Action = [](const TConLancMovimentoExtraDetalhe&) { return TTipoAcaoGravar::tpPut; },
    // The movement is read and checked under its lock, in the save's transaction: a save that
    // waited finds the movement as the other left it. Its bank accounts are held before it:
    // the reverse postings the database writes for the annulment take their numbers in them.
    .Hold =
        [](const TConLancMovimentoExtraDetalhe& m, TDocumentFlow::TRun& run) {
            if (!Blank(m.Fid))
                HoldExtraDocumentAccounts(run.Connection, TBalanceOwners::ExtraMovement, m.Fid);
        },
    .Validate =
        [](TConLancMovimentoExtraDetalhe& m, TReturnError& errors, TDocumentFlow::TRun& run) {
            // The annulment is written into a stored movement only: an id of none (or of another
            // entity or exercise) is refused, never inserted.
            const auto stored = Blank(m.Fid) ? nullptr
                                             : TConLancMovimentoExtraDAO(run.Connection)
                                                   .getConLancMovimentoExtraPorId(run.Req, m.Fid);
            errors =
                TConLancMovimentoExtraAnulController::validaAnulacao(m, stored.get(), run.Dados);
            TDocumentFlow::ClosedMonth(run.Connection, run.Dados.entidade, m.Fdata_anulacao,
                                       TPostedDocuments::ExtraMovementAnnulment,
                                       {TFieldValue(m.Fid)}, errors, "dataAnulacao");
        },
    .Write =
        [](TConLancMovimentoExtraDetalhe& m, TDocumentFlow::TRun& run) {
            IConnection& c = run.Connection;
            TConLancMovimentoExtraDAO(c).AppendEditRecordAnul(m, TTipoAcaoGravar::tpPut, run.Req);
            // The stored sources are replaced by the received ones, numbered within the movement.
            TConLancMovimentoExtAnuFontDAO sources(c);
            sources.DeleteRecordByIdPagAnul(m.Fid);
            for (const auto& row : m.FfonteAnulacao) {
                if (!row)
                    continue;
                row->Fmov_nlanc = m.Fmov_nlanc;
                row->Fexe_ano = m.Fexe_ano;
                row->Fent_codigo = m.Fent_codigo;
                row->Fid_movnlanc = m.Fid;
                sources.AppendEditRecord(*row, TTipoAcaoGravar::tpPost);
            }
            // The receipts its links pay out of, held after the movement: what the annulment
            // gives back to them is theirs again, and never more than they hold.
            const TExtraReceiptBalance receipts(c, m.Fid);
            TConLancMovExtraVincDAO links(c);
            // A body whose links say what each gets back is written as sent; otherwise the
            // annulled value goes back to the links in their order.
            const bool sent = LinksCarryAnnulled(m);
            if (!sent) {
                const std::map<int, double> given =
                    links.GiveBackAnnulled(m.Fid, m.Fpag_valor_anulado);
                // The answer's links say what they got back.
                for (const auto& link : m.FconLancMovExtraVincs)
                    if (link && given.count(link->Fid))
                        link->Fmov_valor_anulado = given.at(link->Fid);
            }
            for (const auto& link : m.FconLancMovExtraVincs) {
                if (!link || !sent)
                    continue;
                link->Fexe_ano_ext = m.Fexe_ano;
                link->Fent_codigo_ext = m.Fent_codigo;
                link->Fmov_nlanc_ext = m.Fmov_nlanc;
                link->Fid_movnlancext = m.Fid;
                links.AppendEditRecordAnul(
                    *link, Blank(link->Fid) ? TTipoAcaoGravar::tpPost : TTipoAcaoGravar::tpPut);
            }
            if (const std::string overdrawn = receipts.Overdrawn(); !overdrawn.empty())
                throw std::runtime_error(overdrawn);
        },
    // Queued with the annulment: a queue failure leaves nothing stored.
    .Post =
        [](TConLancMovimentoExtraDetalhe& m, TDocumentFlow::TRun& run) {
            return Queue(m, run.Dados, run.Snapshot, run.Connection);
        },
};

const TDocumentFlow::TDelete kDelete{
    .IdName = "anulação do movimento extra",
    .NotFound = "Anulação de Pagamento não encontrado.",
    .Deleted = "Anulação de Pagamento excluído.",
    // Passes only for a stored annulment of the request's exercise and month.
    .Check = [](THorseRequest& Req, IConnection& c,
                int id) { return TConLancMovimentoExtraDAO(c).ValidaExclusaoAnulacao(Req, id); },
    // Held as its annulment holds it: its bank accounts (the first as the owner), the movement,
    // then the receipts its links pay out of.
    .Owner = &TBalanceOwners::BankAccount,
    .Key = [](THorseRequest&, IConnection& c, int id) -> std::vector<TFieldValue> {
        const std::vector<int> accounts =
            ExtraDocumentAccounts(c, TBalanceOwners::ExtraMovement, id);
        return {accounts.empty() ? TFieldValue() : TFieldValue(accounts.front())};
    },
    .Hold = [](THorseRequest&, IConnection& c,
               int id) { HoldExtraDocumentAccounts(c, TBalanceOwners::ExtraMovement, id); },
    .Rows =
        [](THorseRequest&, IConnection& c, int id) {
            // The links use again what the annulment gave back: never more than their
            // receipts still hold.
            const TExtraReceiptBalance receipts(c, id);
            TConLancMovimentoExtAnuFontDAO(c).DeleteRecordByIdPagAnul(id);
            TConLancMovExtraVincDAO(c).DeleteRecordByAnulPagamento(id);
            if (const std::string overdrawn = receipts.Overdrawn(); !overdrawn.empty())
                throw std::runtime_error(overdrawn);
            return TConLancMovimentoExtraDAO(c).DeleteRecordAnulById(id);
        },
};

}  // namespace ConLancMovimentoExtraAnulControllerDetail

void TConLancMovimentoExtraAnulController::doInsertUpdateAnul(THorseRequest& Req,
                                                              THorseResponse& Res) {
    TDocumentFlow::Save(ConLancMovimentoExtraAnulControllerDetail::kSave, Req, Res);
}

void TConLancMovimentoExtraAnulController::doDeleteRecordAnul(THorseRequest& Req,
                                                              THorseResponse& Res) {
    TDocumentFlow::Delete(ConLancMovimentoExtraAnulControllerDetail::kDelete, Req, Res);
}

void TConLancMovimentoExtraAnulController::doListDetalheAnul(THorseRequest& Req,
                                                             THorseResponse& Res) {
    using namespace ConLancMovimentoExtraAnulControllerDetail;
    TDocumentFlow::AnswerDetail<TConLancMovimentoExtraDetalhe>(
        Req, Res, "Anulação do Movimento Extra não localizado.",
        [](IConnection& c, THorseRequest& R) {
            return TConLancMovimentoExtraDAO(c).getConLancMovimentoExtra(R);
        },
        [](TConLancMovimentoExtraDetalhe& d, IConnection& c, THorseRequest& R) {
            const TKvDadosCompetencia dados = ContextOf(R);
            if (const auto orders = TConOpDAO(c).getConOp(R, {{"id", N(d.Fid_op)}}))
                d.FconOp = orders->Items;
            if (const auto links = TConLancMovExtraVincDAO(c).getConLancMovExtraVinc(
                    R, {{"idMovnlancext", N(d.Fid)}}))
                d.FconLancMovExtraVincs = links->Items;
            TConLancMovimentoExtraController::ReadWithholdings(d, R, c);
            // The bank rows are read by a later area's reader, bound at start-up.
            for (const auto& row : TPaymentLaterCalls::ListaFinanceiro(
                     R, {{"idLvrdiario", N(d.Fid_lvrdiario_anul)}}, c))
                if (row && row->Fent_codigo == dados.entidade)
                    d.FconCcLancamentos.push_back(row);
        });
}

void TConLancMovimentoExtraAnulController::Registry() {
    using namespace ConLancMovimentoExtraAnulControllerDetail;
    using C = TConLancMovimentoExtraAnulController;
    using M = TConLancMovimentoExtraController;
    const std::string list = "Falha ao requisitar o movimento extra";
    const std::string detail = "Falha ao requisitar a anulação extra detalhada";
    TDocumentFlow::TRoutes routes(TDocumentFlow::kPrefix + "movimentoextra/anulacao", kTag);
    routes.Add(TRouteMethod::Get, "/", "doList", list, &M::doList)
        .Add(TRouteMethod::Get, "/interferencia", "doList", list, &M::doList)
        .Add(TRouteMethod::Get, "/referencia", "doListReferencia",
             "Falha ao requisitar as referências", &M::doListReferencia)
        .Add(TRouteMethod::Get, "/detalhe/", "doListDetalheAnul", detail, &C::doListDetalheAnul)
        .Add(TRouteMethod::Get, "/interferencia/detalhe/", "doListDetalheAnul", detail,
             &C::doListDetalheAnul)
        .Add(TRouteMethod::Post, "", "doInsertUpdateAnul", kSaveFailure, &C::doInsertUpdateAnul)
        .Add(TRouteMethod::Put, "/", "doInsertUpdateAnul", kSaveFailure, &C::doInsertUpdateAnul)
        .Add(TRouteMethod::Delete, "/:id", "doDeleteRecordAnul",
             "Falha ao excluir a anulação do pagamento.", &C::doDeleteRecordAnul);
}
