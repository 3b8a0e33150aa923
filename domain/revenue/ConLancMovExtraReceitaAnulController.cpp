/*
 * Annuls extra-budget receipts: validates an annulment, writes it into the stored receipt, lists
 * its source rows, queues its book generation and undoes it. The request handlers are thin; kSave
 * and kDelete hold the steps as callbacks, and TDocumentFlow runs them. In a save, Validate
 * replaces the incoming document with the stored receipt plus the body's annulment members, and
 * Write and Post then work on that merged document. The connection and the request snapshot reach
 * the save's steps through the run object. Plain lists are left to the receipts' controller.
 */
#include "domain/revenue/ConLancMovExtraReceitaAnulController.hpp"

#include <cmath>
#include <stdexcept>
#include <string>

#include "domain/accounting/LibValida.hpp"
#include "domain/commitments/ConEmpenhoAnulacaoValidacao.hpp"
#include "domain/document_flow/DocumentFlow.hpp"
#include "domain/revenue/ConLancMovExtraReceitaController.hpp"
#include "domain/revenue/ConLancMovExtraReceitaDAO.hpp"
#include "domain/revenue/ConLcMvExtraRecAnulFonteDAO.hpp"
#include "domain/revenue/ExtraReceiptBalance.hpp"
#include "framework/AmountRange.hpp"
#include "framework/AmountSum.hpp"
#include "framework/Ascii.hpp"
#include "framework/BalanceLock.hpp"
#include "framework/DateTime.hpp"
#include "framework/FirebirdLiterals.hpp"
#include "framework/JsonMarshal.hpp"
#include "framework/LibRtti.hpp"
#include "framework/PostingMonths.hpp"
#include "framework/ReturnDefault.hpp"
#include "server/core/KvDadosCompetencia.hpp"
#include "server/core/RegisterResource.hpp"
#include "server/core/RequestContent.hpp"
#include "server/core/ResourceHandler.hpp"
#include "server/core/SiaficDateCallback.hpp"
#include "server/http/HorseRequest.hpp"
#include "server/http/HorseResponse.hpp"

namespace ConLancMovExtraReceitaAnulControllerDetail {

const std::string kTag = "TConLancMovExtraReceitaController";
// These strings must stay above kSave and kDelete: objects at namespace scope in one source file
// are initialised in order of definition, and both structures read them while being built.
const std::string kSaveFailure = "Não foi possível salvar a anulação da receita.";
const std::string kNotFound = "Anulação de Receita não encontrado.";
// Posting codes of an annulment in the book-generation queue: ordinary, interfering entity.
constexpr int kTabelaAnulacao = 29;
// Chosen by Queue when the receipt names an interfering entity, that is, when the code is neither
// null nor below 1.
constexpr int kTabelaAnulacaoInterferencia = 35;

using TDocumentFlow::Cut;
using TDocumentFlow::N;

std::string Valor(double AValue) {
    return TConEmpenhoAnulacaoValidacao::FormatValor(AValue);
}

// The day of a date text; the current moment for a text that is none (how the order of the two
// dates is judged when one does not parse).
TDateTime DayOr(const std::string& AText) {
    // By the time the validation compares the two dates, the annulment's date has already been
    // parsed, and so has a receipt date that is not blank. Only a blank receipt date can still
    // reach the fallback.
    try {
        return StrToDateOnly(AText);
    } catch (const std::exception&) {
        return TDateTime::Now();
    }
}

// Queues the book generation of the annulment, dated by the annulment and not by the receipt, and
// returns the text the queueing gives. The receipt is identified by its number, together with
// entity and exercise. An annulment with no book entry yet (null or below 1) passes an empty text
// for the books; otherwise the entry's number is passed.
std::string Queue(const TConLancMovExtraReceita& r, const TKvDadosCompetencia& dados,
                  TRequestContent& ASnapshot, IConnection& AConnection) {
    const int code = r.Fent_interferencia != kNullInt && r.Fent_interferencia > 0
                         ? kTabelaAnulacaoInterferencia
                         : kTabelaAnulacao;
    return TLibValida::Gerar_livros_balanco({
        .Data = r.Fdata_anulacao,
        .Tabela = code,
        .Documento = {.Chaves = {{TBookColumn::MovNlanc, r.Fmov_nlanc}},
                      .Tipo = TBookExtraKind::Receita},
        .Entidade = r.Fent_codigo,
        .EntidadeRequisicao = r.Fent_codigo,
        .Exercicio = r.Fexe_ano,
        .Usuario = dados.idusuario,
        .NomeUsuario = dados.user,
        .Livros = r.Fnclvr_lcto_anu == kNullInt || r.Fnclvr_lcto_anu < 1 ? std::string()
                                                                         : N(r.Fnclvr_lcto_anu),
        .Requisicao = ASnapshot,
        .Conexao = &AConnection,
    });
}

}  // namespace ConLancMovExtraReceitaAnulControllerDetail

// Checks an annulment and returns the broken rules together. AModel is expected to be the stored
// receipt already merged with the body's annulment members, and AStored the receipt before the
// merge, which supplies the amount already used and any earlier annulment. The exercise and month
// come from the request's context. Nothing is written here, and an exception becomes an error in
// the result.
TReturnError TConLancMovExtraReceitaAnulController::validaAnulacaoReceitaExtra(
    const TConLancMovExtraReceitasDetalhe& AModel, const TConLancMovExtraReceita& AStored,
    TRequestContent& Req) {
    using namespace ConLancMovExtraReceitaAnulControllerDetail;
    const TConLancMovExtraReceitasDetalhe& m = AModel;
    TReturnError result = TReturnError::New();
    try {
        TKvDadosCompetencia dados = ContextOf(Req);
        const std::string date = TAscii::Trim(m.Fdata_anulacao);
        const std::string receiptDate = TAscii::Trim(m.Fmov_data);
        // A blank date leaves both at 0, which equals no calendar month, so such an annulment also
        // meets the exercise and month rules below.
        int month = 0, year = 0;
        if (!date.empty()) {
            // A date that does not parse raises here, before any rule has run, so the answer then
            // holds that one error alone.
            const TDateTime::TParts parts = StrToDateOnly(date).Decode();
            month = parts.Month;
            year = parts.Year;
        }
        const bool typed = m.Fmov_tipo == "N";
        // Only a receipt typed on the screen must be broken down by source; one retained by
        // another document skips both rules of this block.
        if (typed) {
            TAmountSum sources;
            for (const TJson& row : m.FfonteAnulacao) {
                // A row without a numeric valorAnulado adds nothing to the sum, so an amount sent
                // as text makes the totals differ.
                const auto value = row.find("valorAnulado");
                if (value != row.end() && value->is_number())
                    sources.Add(TAmountRange::Of("valorAnulado", *value));
            }
            // Signs are ignored and both sides go through the same Cut. An annulment of 100 passes
            // with rows of 60 and 40 and is refused with 60 and 30. With no rows the sum is 0 and
            // the error is tied to ccl_valor; otherwise it names no field.
            if (Cut(std::fabs(m.Fmov_valor_anulado)) != Cut(std::fabs(sources.Value())))
                result.add(nullptr, m.FfonteAnulacao.empty() ? "ccl_valor" : "",
                           "O valor da Anulação da Receita deve ser igual ao valor dos dados "
                           "Financeiros.");
            if (TAscii::Trim(m.Ffonte_recursos).empty())
                result.add(&m, "fonte_recursos", "O Campo Fonte é obrigatório.");
        }
        if (!TAscii::Trim(m.Fprotocolo_anu).empty())
            result.add(&m, "protocolo_anu",
                       "Esta receita não pode ser alterada, pois a competência já foi protocolada.");
        // A receipt tied to a payment order comes from a retention and cannot be annulled on its
        // own. Null and 0 both mean there is no such link.
        if (m.Fop_numero != kNullInt && m.Fop_numero > 0)
            result.add(&m, "op_numero",
                       "Esta receita não pode ser anulado, pois o lançamento está vinculado a uma "
                       "retenção.");
        // Zero is refused as well as a negative amount. This also stops a negative value that the
        // sum rule, which ignores signs, would accept.
        if (m.Fmov_valor_anulado <= 0)
            result.add(&m, "mov_valor_anulado", "O valor da Anulação não pode ser menor que Zero.");
        if (!date.empty() && !receiptDate.empty() &&
            StrToDateOnly(receiptDate).Value > StrToDateOnly(date).Value)
            result.add(&m, "data_anulacao",
                       "A data da Anulação não pode ser maior que o lançamento da receita.");
        // Annulling the whole amount is allowed: 100 out of 100 passes, 100.01 does not.
        if (Cut(m.Fmov_valor_anulado) > Cut(m.Fmov_valor))
            result.add(&m, "mov_valor_anulado",
                       "O valor da Anulação não pode ser maior que o valor do Lançamento.");
        if (date.empty())
            result.add(&m, "data_anulacao",
                       "O Campo Data da Anulação da Receita não pode ficar em branco.");
        // The same day is accepted: for a receipt of 15 March, an annulment of 15 March passes and
        // one of 14 March is refused.
        if (!date.empty() && DayOr(date).Value < DayOr(receiptDate).Value)
            result.add(&m, "data_anulacao",
                       "A data da Anulação da Receita não pode ser inferior a data do "
                       "Lançamento.");
        if (TAscii::Trim(m.Fanu_motivo).empty())
            result.add(&m, "anu_motivo", "O Campo Motivo não pode ficar em branco.");
        // Judged against the exercise selected in the request, not the year of the receipt's own
        // date.
        if (year != dados.exercicio)
            result.add(&m, "data_anulacao",
                       "Você está tentando lançar uma Anulação de Receita com a data fora do "
                       "exercício selecionado. Não é permitido o lançamento de uma Anulação de "
                       "Receita fora do exercício selecionado no momento.");
        if (month != dados.competencia)
            result.add(&m, "data_anulacao",
                       std::string("Você está tentando lançar uma Anulação de Receita com a data "
                                   "no mês de ") +
                           MonthName(month) +
                           " Não é permitido o lançamento de uma Anulação de Receita fora do mês "
                           "selecionado no momento.");
        // What stays of the receipt may not fall below what extra-budget payments already paid
        // out of it.
        if (m.Fmov_valor_anulado > 0 &&
            Cut(m.Fmov_valor - m.Fmov_valor_anulado) < Cut(AStored.Fmov_saldo_utilizado)) {
            // With a receipt of 100 of which 70 is already used, annulling 40 would leave 60 and
            // is refused, while annulling 30 leaves exactly 70 and passes.
            const std::string head = "Receita Extra-Orçamentária - Lanç. n. " + N(m.Fmov_nlanc) +
                                     " da entidade: " + N(m.Fent_codigo) + ". Valor: " +
                                     Valor(m.Fmov_valor);
            // An earlier annulment is named in preference to the payments. When neither amount is
            // positive no message is added: annulling 120 of an unused 100 leaves -20 and reaches
            // this point, but the rule on the receipt's amount has already refused it.
            if (AStored.Fmov_valor_anulado > 0)
                result.add(&m, "mov_valor_anulado",
                           head + ". Anulado: " + Valor(AStored.Fmov_valor_anulado) +
                               ". Verifique as anulações");
            else if (AStored.Fmov_saldo_utilizado > 0)
                result.add(&m, "mov_valor_anulado",
                           head + ". Utilizado: " + Valor(AStored.Fmov_saldo_utilizado) +
                               ". Verifique os pagamentos");
        }
        result.status = result.errorCount() == 0;
    } catch (const std::exception& e) {
        // The exception skipped the count above, so the status is set directly. Errors added
        // before it are kept.
        result.status = false;
        result.add(nullptr, "undefined", e.what());
    }
    return result;
}

namespace ConLancMovExtraReceitaAnulControllerDetail {

// The annulment on the document frame: written into the stored receipt under its lock, with its
// source rows, and queued in the same transaction.
const TDocumentFlow::TSave<TConLancMovExtraReceitasDetalhe> kSave{
    .Tag = kTag,
    .SaveFailure = kSaveFailure,
    .File =
        [](TConLancMovExtraReceitasDetalhe& m, const TKvDadosCompetencia& dados) {
            // Entity and exercise come from the request's context, so values sent in the body have
            // no effect.
            m.Fent_codigo = dados.entidade;
            m.Fexe_ano = dados.exercicio;
        },
    .Action = [](const TConLancMovExtraReceitasDetalhe&) { return TTipoAcaoGravar::tpPut; },
    // The receipt is read and checked under its lock, in the save's transaction: a save that
    // waited finds the receipt as the other left it. Its bank accounts are held before it: the
    // reverse postings the database writes for the annulment take their numbers in them.
    .Hold =
        [](const TConLancMovExtraReceitasDetalhe& m, TDocumentFlow::TRun& run) {
            // Without an id there is no receipt whose accounts could be held; Validate refuses
            // such a document.
            if (m.Fid != kNullInt && m.Fid > 0)
                HoldExtraDocumentAccounts(run.Connection, TBalanceOwners::ExtraReceipt, m.Fid);
        },
    .Validate =
        [](TConLancMovExtraReceitasDetalhe& m, TReturnError& errors, TDocumentFlow::TRun& run) {
            // An annulment is written into a stored receipt of the request's entity and
            // exercise: an id that names none is refused, never inserted as a half row.
            const auto stored = m.Fid == kNullInt || m.Fid < 1
                                    ? nullptr
                                    : TConLancMovExtraReceitaDAO(run.Connection)
                                          .getConLancMovExtraReceitaById(run.Snapshot, m.Fid);
            if (!stored) {
                // Leaves at once, since the steps below dereference the stored receipt.
                errors.add(&m, "mov_nlanc", "Lançamento de Receita não localizada");
                errors.status = false;
                return;
            }
            // The receipt as stored, with the body's annulment members only.
            auto annul = TConLancMovExtraReceitasDetalhe::FromJson(stored->Marshal());
            // Going through JSON gives an independent detail object, so the changes below leave
            // stored untouched for the comparison in the validation.
            TConLancMovExtraReceitasDetalhe& a = *annul;
            // Six members are taken from the body: date, month, reason, amount, event and source
            // rows. Anything else it sends is dropped, so a body claiming a receipt of 500 is
            // still judged against the 100 in the database.
            a.Fdata_anulacao = m.Fdata_anulacao;
            a.Fmes_anulacao = m.Fmes_anulacao;
            a.Fanu_motivo = m.Fanu_motivo;
            a.Fmov_valor_anulado = m.Fmov_valor_anulado;
            a.Fcdeventocontabil_anu = m.Fcdeventocontabil_anu;
            a.FfonteAnulacao = m.FfonteAnulacao;
            // Replaces the incoming document as a whole, so that Write and Post see the merged
            // receipt and not what the client sent.
            m = a;
            // This assigns the whole result and would discard errors added before it, so the
            // closed-month check has to come after.
            errors = TConLancMovExtraReceitaAnulController::validaAnulacaoReceitaExtra(
                m, *stored, run.Snapshot);
            // The month tested is that of the annulment, whatever the month of the receipt. Its
            // errors join those of the rules above.
            TDocumentFlow::ClosedMonth(run.Connection, m.Fent_codigo, m.Fdata_anulacao,
                                       TPostedDocuments::ExtraReceiptAnnulment,
                                       {TFieldValue(m.Fid)}, errors, "dataAnulacao");
        },
    .Write =
        [](TConLancMovExtraReceitasDetalhe& a, TDocumentFlow::TRun& run) {
            IConnection& c = run.Connection;
            // The rows are converted before the first statement runs, so a value that does not
            // convert raises before this step has changed anything. Empty objects and items that
            // are not objects are left out.
            std::vector<std::shared_ptr<TConLcMvExtraRecAnulFonte>> sources;
            for (const TJson& row : a.FfonteAnulacao)
                if (row.is_object() && !row.empty())
                    sources.push_back(JsonToModel<TConLcMvExtraRecAnulFonte>(row));
            TConLancMovExtraReceitaDAO(c).AppendEditRecordAnul(a, TTipoAcaoGravar::tpPut,
                                                               run.Snapshot);
            // The source rows are replaced, numbered within the annulment.
            TConLcMvExtraRecAnulFonteDAO rows(c);
            // Deleting by the receipt's id first means that saving the same annulment again leaves
            // only the latest rows.
            rows.DeleteRecordByIdRecAnul(a.Fid);
            // Emptied here and refilled below from the records written, so the document ends up
            // with the rows as saved and not as sent.
            a.FfonteAnulacao.clear();
            int seq = 0;
            for (const auto& source : sources) {
                source->Fmov_nlanc = a.Fmov_nlanc;
                // The link holds the receipt's id, although its name resembles the number set just
                // above. The delete and the detail read find the rows through this id.
                source->Fid_movnlanc = a.Fid;
                source->Fexe_ano = a.Fexe_ano;
                source->Fent_codigo = a.Fent_codigo;
                // An id sent in the body would belong to a row just deleted, so each source goes
                // in as a new one.
                source->Fid = 0;
                // Incremented before use, so the rows are numbered from 1 in the order the body
                // gave them: three sources get 1, 2 and 3.
                source->Fseq = ++seq;
                rows.AppendEditRecord(*source, TTipoAcaoGravar::tpPost);
                a.FfonteAnulacao.push_back(source->Marshal());
            }
        },
    .Post =
        [](TConLancMovExtraReceitasDetalhe& a, TDocumentFlow::TRun& run) {
            // Takes the entity, number and annulment date from the merged document, so Validate
            // must have replaced it by then.
            return Queue(a, run.Dados, run.Snapshot, run.Connection);
        },
};

const TDocumentFlow::TDelete kDelete{
    .IdName = "anulação de receita",
    .NotFound = kNotFound,
    .Deleted = "Anulação de Receita excluído.",
    // Also refuses a receipt outside the request's entity and exercise (it has no date).
    .Check = [](THorseRequest& Req, IConnection& c,
                int id) { return TConLancMovExtraReceitaDAO(c).ValidaExclusaoAnulacao(Req, id); },
    // Held as the annulment and the payments out of the receipt hold it: its bank accounts
    // (the first as the owner), then the receipt.
    .Owner = &TBalanceOwners::BankAccount,
    .Key = [](THorseRequest&, IConnection& c, int id) -> std::vector<TFieldValue> {
        // The owner's key is the first account of the receipt. A receipt with no account gives an
        // empty value as key, since front() on an empty list is undefined.
        const std::vector<int> accounts =
            ExtraDocumentAccounts(c, TBalanceOwners::ExtraReceipt, id);
        return {accounts.empty() ? TFieldValue() : TFieldValue(accounts.front())};
    },
    .Hold = [](THorseRequest&, IConnection& c,
               int id) { HoldExtraDocumentAccounts(c, TBalanceOwners::ExtraReceipt, id); },
    .Rows =
        [](THorseRequest&, IConnection& c, int id) {
            // The source rows go first, then the annulment is removed from the receipt. Only the
            // second call's result is returned, so a receipt that had no source rows is not taken
            // for a missing one.
            TConLcMvExtraRecAnulFonteDAO(c).DeleteRecordByIdRecAnul(id);
            return TConLancMovExtraReceitaDAO(c).DeleteRecordAnulById(id);
        },
};

}  // namespace ConLancMovExtraReceitaAnulControllerDetail

// Serves POST and PUT alike: the save's action is always an update, because an annulment is
// written into a receipt row that already exists.
void TConLancMovExtraReceitaAnulController::doInsertUpdateAnul(THorseRequest& Req,
                                                               THorseResponse& Res) {
    TDocumentFlow::Save(ConLancMovExtraReceitaAnulControllerDetail::kSave, Req, Res);
}

void TConLancMovExtraReceitaAnulController::doDeleteRecordAnul(THorseRequest& Req,
                                                               THorseResponse& Res) {
    TDocumentFlow::Delete(ConLancMovExtraReceitaAnulControllerDetail::kDelete, Req, Res);
}

// Reads in two steps: the first callback finds the receipt through the request's query, and the
// second attaches its source rows. The message given here is the one for a receipt that is not
// found.
void TConLancMovExtraReceitaAnulController::doListDetalheAnul(THorseRequest& Req,
                                                              THorseResponse& Res) {
    TDocumentFlow::AnswerDetail<TConLancMovExtraReceitasDetalhe>(
        Req, Res, "Anulação de Receita não localizada",
        [](IConnection& c, THorseRequest& R) {
            TRequestContent snapshot(&R);
            return TConLancMovExtraReceitaDAO(c).getConLancMovExtraReceita(snapshot);
        },
        [](TConLancMovExtraReceitasDetalhe& d, IConnection& c, THorseRequest& R) {
            // The two callbacks run separately and share no state, so each takes its own snapshot
            // of the request.
            TRequestContent snapshot(&R);
            // The filter uses the id of the receipt just read. A null result means there are no
            // source rows, and the list is then left as it is.
            if (const auto rows = TConLcMvExtraRecAnulFonteDAO(c).getConLcMvExtraRecAnulFonte(
                    snapshot, {{"idMovnlanc", TDocumentFlow::N(d.Fid)}}))
                for (const auto& row : rows->Items) d.FfonteAnulacao.push_back(row->Marshal());
        });
}

// Binds the annulment routes under one prefix. The two list routes go to the receipts' controller,
// since an annulment lives in the receipt's row, while detail, save and delete stay here. The
// interference variants share the handlers of the ordinary ones, so any difference between them
// cannot come from this table.
void TConLancMovExtraReceitaAnulController::Registry() {
    using namespace ConLancMovExtraReceitaAnulControllerDetail;
    using C = TConLancMovExtraReceitaAnulController;
    using R = TConLancMovExtraReceitaController;
    const std::string list = "Falha ao requisitar o lançamento da receita";
    const std::string detail = "Falha ao requisitar a receita detalhada";
    TDocumentFlow::TRoutes(TDocumentFlow::kPrefix + "lancmovextrareceita/anulacao/", kTag)
        .Add(TRouteMethod::Get, "", "doList", list, &R::doList)
        .Add(TRouteMethod::Get, "interferencia", "doList", list, &R::doList)
        .Add(TRouteMethod::Get, "detalhe/", "doListDetalheAnul", detail, &C::doListDetalheAnul)
        .Add(TRouteMethod::Get, "interferencia/detalhe/", "doListDetalheAnul", detail,
             &C::doListDetalheAnul)
        .Add(TRouteMethod::Post, "", "doInsertUpdateAnul", kSaveFailure, &C::doInsertUpdateAnul)
        .Add(TRouteMethod::Put, "", "doInsertUpdateAnul", kSaveFailure, &C::doInsertUpdateAnul)
        .Add(TRouteMethod::Delete, ":id", "doDeleteRecordAnul",
             "Falha ao excluir a anulação da receita.", &C::doDeleteRecordAnul);
}
