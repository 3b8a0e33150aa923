/*
 * Serves the journal note routes and turns a note's lines into stored lines, control-account lines
 * and a bank posting. The writing handlers check first, then do their writes inside one
 * InTransaction callback, and answer once it has returned. In a save the note is written first,
 * because its id and number are copied into the lines, the posting text and the book request.
 * gerarLancamentosFinanceirosNota must run before gravarLancamentosFinanceirosNota, since the
 * first may create or fill the posting that the second stores. Both pass their results along by
 * changing the note object they are given.
 */
#include "domain/accounting/ConNotasLancamentosPcaspController.hpp"

#include <stdexcept>
#include <string>
#include <vector>

#include "domain/accounting/ConNotasLancamentosPcaspDAO.hpp"
#include "domain/accounting/ConNotasLancamentosPcaspDetDAO.hpp"
#include "domain/accounting/ConNotasLancamentosPcaspDetalhes.hpp"
#include "domain/accounting/ConNotasLancamentosPcaspValidacao.hpp"
#include "domain/accounting/LibValida.hpp"
#include "domain/accounting/TreasuryCalls.hpp"
#include "framework/Ascii.hpp"
#include "framework/DateTime.hpp"
#include "framework/Json.hpp"
#include "framework/PostingMonths.hpp"
#include "framework/ReturnDefault.hpp"
#include "framework/StrictNumber.hpp"
#include "server/core/KvDadosCompetencia.hpp"
#include "server/core/RegisterResource.hpp"
#include "server/core/RequestContent.hpp"
#include "server/core/ResourceHandler.hpp"
#include "server/http/HorseRequest.hpp"
#include "server/http/HorseResponse.hpp"

namespace TConNotasLancamentosPcaspValidacao {
void CompleteContrato(TConNotasLancamentosPcaspDetsDetalhe& L, THorseRequest& Req,
                      IConnection& Aconnection, bool ARequired);
void CompleteOrgao(TConNotasLancamentosPcaspDetsDetalhe& L, THorseRequest& Req,
                   IConnection& Aconnection);
}  // namespace TConNotasLancamentosPcaspValidacao

namespace ConNotasLancamentosPcaspControllerDetail {

// Ends with a slash and is joined directly to each path, so the paths in Registry() must not start
// with one.
constexpr const char* kRoot = "api/v1/torvane/contabil/notalancamento/";
constexpr const char* kListFailure = "Falha ao requisitar a nota de lançamento.";
constexpr const char* kSaldoFailure =
    "Falha ao requisitar o valor disponivel para estornar a nota. ";
constexpr const char* kSaveFailure = "Não foi possível salvar a nota de lançamento";
constexpr const char* kAtualizaFailure = "Não foi possível atualizar a nota de lançamento";
constexpr const char* kEstornoFailure = "Não foi possível salvar a nota de estorno";
constexpr const char* kDeleteFailure = "Falha ao excluir a nota de lançamento.";
constexpr const char* kDetalheFailure = "Falha ao requisitar a nota de lançamento detalhada";
constexpr const char* kEstornada = "Nota de lançamento estornada.";
constexpr const char* kExcluida = "Nota de lançamento excluída.";
constexpr const char* kNaoEncontrada = "Nota de lançamento não encontrada.";

// Posting codes of the book-generation queue: a note of the opening period, any other note.
constexpr int kTabelaNotaInicial = 3;
constexpr int kTabelaNota = 33;

std::string Tag(const char* AMethod) {
    return std::string("[TConNotasLancamentosPcaspController.") + AMethod + "]";
}

// Trims before cutting, so leading blanks do not count. A text shorter than ACount comes back
// whole, and an empty one stays empty, without raising.
std::string Prefix(const std::string& AText, std::size_t ACount) {
    return TAscii::Trim(AText).substr(0, ACount);
}

// A cash account: the bank posting and the control-account lines come from lines on these.
bool ContaCaixa(const std::string& AEtce) {
    // Only the first five characters decide: "11111500000" counts as a cash account, "11121000000"
    // does not.
    const std::string prefix = Prefix(AEtce, 5);
    return prefix == "11111" || prefix == "11441" || prefix == "11411";
}

// The note of the body, under the request's entity and exercise; nullptr for a body that is no
// object.
std::shared_ptr<TConNotasLancamentosPcaspDetalhe> BodyNote(THorseRequest& Req,
                                                           const TKvDadosCompetencia& ADados) {
    const TJson* body = TResourceHandler::BodyObject(Req);
    if (body == nullptr)
        return nullptr;
    auto note = TConNotasLancamentosPcaspDetalhe::FromJson(*body);
    if (note) {
        // Overwrites whatever entity and year the body carried, so a client cannot save a note
        // under another entity by naming it in the JSON.
        note->Fent_codigo = ADados.entidade;
        note->Fexe_ano = ADados.exercicio;
    }
    return note;
}

// The two control-account lines of a cash line that asks for them: new lines (numbered after
// the note's others), the line's values on the control accounts.
std::vector<TConNotasLancamentosPcaspDetsDetalhe> LinhasControle(
    const TConNotasLancamentosPcaspDetsDetalhe& ALinha) {
    struct TControle {
        const char* Etce;
        const char* Saldo;
        const char* Lancamento;
    };
    // Any side other than "C" after trimming, an empty one included, takes the debit pair.
    const bool credito = TAscii::Trim(ALinha.Ftipo_lancamento) == "C";
    // Each pair has one debit and one credit of the line's value, so the control lines balance
    // between themselves. A credit line of 100 gives 72111000000 D 100 and 82111010000 C 100; a
    // debit line of 100 gives 82111010000 D 100 and 82114990000 C 100.
    const std::vector<TControle> controles =
        credito ? std::vector<TControle>{{"72111000000", "D", "D"},
                                         {"82111010000", "C", "C"}}
                : std::vector<TControle>{{"82111010000", "C", "D"}, {"82114990000", "C", "C"}};
    std::vector<TConNotasLancamentosPcaspDetsDetalhe> lines;
    for (const TControle& controle : controles) {
        // Copying the whole line keeps its amount, source and note links, so the caller must have
        // filled those before asking for control lines.
        TConNotasLancamentosPcaspDetsDetalhe line = ALinha;
        // Clears the identity copied from the cash line; otherwise the control line would carry
        // the id and number of the line it came from.
        line.Fid = 0;
        line.Fcodigo = 0;
        line.Ftipo_conta = "C";
        line.Fetce_codigo = controle.Etce;
        line.Ftipo_saldo = controle.Saldo;
        line.Ftipo_lancamento = controle.Lancamento;
        lines.push_back(std::move(line));
    }
    return lines;
}

// The note's bank posting from a financial cash line: the first posting of "financeiro" (one
// is added when there is none) takes the line's source, account, amount and side.
void PreencheFinanceiro(TConNotasLancamentosPcaspDetalhe& ANota,
                        const TConNotasLancamentosPcaspDetsDetalhe& ALinha) {
    // A null first slot is treated like an empty list: the new posting goes in front and the null
    // moves to index 1, where the storing loop skips it.
    if (ANota.FFinanceiro.empty() || !ANota.FFinanceiro.front())
        ANota.FFinanceiro.insert(ANota.FFinanceiro.begin(), std::make_shared<TConCcLancamentos>());
    TConCcLancamentos& posting = *ANota.FFinanceiro.front();
    const std::string fonte = TAscii::Trim(ALinha.Ffonte_recursos);
    // Cuts a fixed piece of the source code: "1500" gives 1 for Ffonte_iduso and 500 for
    // Ffonte_recursos, and characters after the fourth are ignored. A source too short for the
    // piece passes an empty text to the conversion, not a partial number; "150" still yields the
    // first digit but no three-digit part.
    const auto digits = [&](std::size_t AFrom, std::size_t ACount) {
        const std::string part = fonte.size() >= AFrom + ACount ? fonte.substr(AFrom, ACount) : "";
        return TStrictNumber::ToIntOrRaise(part);
    };
    posting.Ffonte_iduso = digits(0, 1);
    posting.Ffonte_recursos = digits(1, 3);
    posting.Fdesdobramento_fonte = ALinha.Fdesdobramento_fonte;
    posting.Fcoc_codigo = ALinha.Fcoc_codigo;
    // The text quotes the note's number, so the note must have been written, and its number
    // assigned, before this runs.
    posting.Fccl_historico = "Nota de Lançamento PCASP - Lanc. nº " + std::to_string(ANota.Fcodigo) +
                             " Conta PCASP " + ALinha.Fetce_codigo;
    // The bank side is named from the line's side: "C" becomes "DB" and anything else "CD".
    posting.Fccl_operacao = TAscii::Trim(ALinha.Ftipo_lancamento) == "C" ? "DB" : "CD";
    posting.Fccl_valor = ALinha.Fvalor;
}

// The book request arrives as JSON text and is parsed so that it nests as a value instead of a
// quoted string. A blank request leaves the member out altogether.
TJson NoteWithRequest(const TConNotasLancamentosPcaspDetalhe& ANota, const std::string& ARequest) {
    TJson answer = ANota.Marshal();
    if (!TAscii::Trim(ARequest).empty())
        answer["processoContabilizacao"] = TJsonText::Parse(ARequest);
    return answer;
}

void List(THorseRequest& Req, THorseResponse& Res) {
    auto connection = TRegisterResource::RequestConnection(Req);
    TConNotasLancamentosPcaspDAO dao(*connection);
    auto list = dao.getConNotasLancamentosPcasp(Req);
    TResourceHandler::AnswerModel(Req, Res, list.get());
}

void ListDetalhe(THorseRequest& Req, THorseResponse& Res) {
    auto connection = TRegisterResource::RequestConnection(Req);
    auto note = TConNotasLancamentosPcaspDetalhes::NotaDetalhada(Req, *connection);
    TResourceHandler::AnswerModel(Req, Res, note.get());
}

void ListSaldoDisponivel(THorseRequest& Req, THorseResponse& Res) {
    // Converts the code before a connection is requested, so a malformed one ends the call without
    // touching the database.
    const int codigo = TStrictNumber::ToIntOrRaise(TAscii::Trim(Req.Param("codigo")));
    auto connection = TRegisterResource::RequestConnection(Req);
    TConNotasLancamentosPcaspDAO dao(*connection);
    const double saldo = dao.saldodisponivelEstorno(Req, codigo);
    Res.Status(200).Send(
        TReturnDefault::getReturn(Req, true, TJson{{"saldoestornodisponivel", saldo}}, ""));
}

// Handles both POST and PUT on the root path. Validation failures are answered before the
// transaction starts, so they leave the stored note as it was.
void InsertUpdate(THorseRequest& Req, THorseResponse& Res) {
    TKvDadosCompetencia dados = ContextOf(Req);
    auto note = BodyNote(Req, dados);
    if (!note)
        return TResourceHandler::AnswerFailureText(Res, kSaveFailure);
    auto connection = TRegisterResource::RequestConnection(Req);
    TRequestContent snapshot(&Req);
    // The note's number decides between insert and update, not the HTTP verb: number 0 is an
    // insert even when sent by PUT, number 15 an update even when sent by POST. It is settled here
    // because the write below may give the note its number.
    const TTipoAcaoGravar action =
        note->Fcodigo < 1 ? TTipoAcaoGravar::tpPost : TTipoAcaoGravar::tpPut;
    const TReturnError errors =
        TConNotasLancamentosPcaspValidacao::validaNotaLancamento(*note, Req, *connection);
    if (!errors.status)
        return TResourceHandler::AnswerValidation(Res, errors);
    // Lives outside the callback because the answer, built after the transaction, includes it.
    std::string request;
    TResourceHandler::InTransaction(*connection, [&] {
        TConNotasLancamentosPcaspDAO dao(*connection);
        dao.AppendEditRecord(*note, action, Req);
        // Clears the stored lines by the note's id before the body's lines are written; run any
        // later, it would delete the new ones too.
        TConNotasLancamentosPcaspDetDAO(*connection).DeleteRecordByIdNota(note->Fid);
        // A note without a ledger link has no postings to remove this way. For the others this
        // must precede the storing of postings below, which go in under the same ledger number.
        if (note->Flvr_financeiro > 0)
            TTreasuryCalls::ExcluiLancamentosPorLvr(note->Flvr_financeiro, snapshot, *connection);
        TConNotasLancamentosPcaspController::gerarLancamentosFinanceirosNota(*note, *connection,
                                                                             Req);
        TConNotasLancamentosPcaspController::gravarLancamentosFinanceirosNota(*note, *connection,
                                                                              snapshot);
        const int tabela = note->Ftipo_periodo == 0 ? kTabelaNotaInicial : kTabelaNota;
        // Comes last, after the note, lines and postings are written, and inside the transaction,
        // so an error here also interrupts the save. Livros names the note's book only when it has
        // one: Fnclvr_lcto 12 gives "12", 0 gives an empty text.
        request = TLibValida::Gerar_livros_balanco({
            .Data = note->Fdata_lancamento,
            .Tabela = tabela,
            .Documento = {.Chaves = {{TBookColumn::Codigo, note->Fcodigo}}},
            .EntidadeRequisicao = dados.entidade,
            .Exercicio = dados.exercicio,
            .Usuario = dados.idusuario,
            .NomeUsuario = dados.user,
            .Livros = note->Fnclvr_lcto >= 1 ? std::to_string(note->Fnclvr_lcto) : std::string(),
            .Requisicao = snapshot,
            .Conexao = connection.get(),
        });
    });
    Res.Status(200).Send(
        TReturnDefault::getReturn(Req, true, NoteWithRequest(*note, request), ""));
}

// Re-saves an existing note: the write is an update whatever number the body carries. Unlike
// InsertUpdate it neither clears the stored lines first nor queues the books, and calls
// atualizaNCSP instead.
void InsertUpdateAtualiza(THorseRequest& Req, THorseResponse& Res) {
    TKvDadosCompetencia dados = ContextOf(Req);
    auto note = BodyNote(Req, dados);
    if (!note)
        return TResourceHandler::AnswerFailureText(Res, "[]");
    auto connection = TRegisterResource::RequestConnection(Req);
    // Checks both the date in the body and the note as stored, because an edit can change the date
    // and so concern two different months. It runs before the transaction, so a refusal comes
    // before any write.
    TPostingMonths(*connection)
        .Posted(dados.entidade, note->Fdata_lancamento)
        .Stored(TPostedDocuments::JournalNote, {note->Fcodigo, note->Fexe_ano, note->Fent_codigo})
        .Require();
    TResourceHandler::InTransaction(*connection, [&] {
        TConNotasLancamentosPcaspDAO dao(*connection);
        dao.AppendEditRecord(*note, TTipoAcaoGravar::tpPut, Req);
        TConNotasLancamentosPcaspController::gerarLancamentosFinanceirosNota(*note, *connection,
                                                                             Req);
        // Runs after the note and its lines are stored, within the same transaction, so that it
        // works on the new values.
        dao.atualizaNCSP(Req, note->Fcodigo);
    });
    TResourceHandler::AnswerModel(Req, Res, note.get());
}

// The reversal note of the query's note: the amount and date asked, the origin's entity,
// exercise and batch, linked both ways, with the origin's lines reversed in proportion.
std::shared_ptr<TConNotasLancamentosPcasp> gerarNotaEstorno(THorseRequest& Req,
                                                            IConnection& Aconnection) {
    const std::string codigo = TAscii::Trim(Req.QueryValue("codigoestorno"));
    const std::string data = TAscii::Trim(Req.QueryValue("dataestorno"));
    const double valor =
        TConNotasLancamentosPcaspValidacao::ValorEstorno(Req.QueryValue("valorestorno"));
    const int origemCodigo = TStrictNumber::ToIntOrRaise(codigo);
    TConNotasLancamentosPcaspDAO dao(Aconnection);
    std::shared_ptr<TConNotasLancamentosPcasp> origem;
    // Looks the origin up by its number, through the request, and takes the first match. When
    // there is none, the exception below leaves the transaction callback before anything is
    // written.
    if (auto found =
            dao.getConNotasLancamentosPcasp(Req, {{"codigo", std::to_string(origemCodigo)}});
        found && !found->Items.empty())
        origem = found->Items.front();
    if (!origem)
        throw std::runtime_error(kNaoEncontrada);
    auto estorno = std::make_shared<TConNotasLancamentosPcasp>();
    estorno->Fid = 0;
    estorno->Fcodigo = 0;
    estorno->Ftmc_codigo = 6;
    // A reversal is marked monthly even when its origin belongs to the opening period.
    // InsertEstorno relies on this when it queues the books with kTabelaNota without looking at
    // the period.
    estorno->Ftipo_periodo = 1;
    estorno->Fvalor_total_nota = valor;
    estorno->Fdata_lancamento = data;
    estorno->Fcodigo_nota_origem = origem->Fcodigo;
    estorno->Fent_codigo = origem->Fent_codigo;
    estorno->Fexe_ano = origem->Fexe_ano;
    estorno->Ftipo_caixa = origem->Ftipo_caixa;
    estorno->Ftplote = origem->Ftplote;
    estorno->Fidsistema = origem->Fidsistema;
    estorno->Fcdlote = origem->Fcdlote;
    // These links belong to the origin alone: the reversal starts with no transfer, no reversal of
    // its own and no ledger number.
    estorno->Ftrans_codigo = kNullInt;
    estorno->Fcodigo_nota_estorno = kNullInt;
    estorno->Flvr_financeiro = kNullInt;
    estorno->Fcon_saldo_inicial.clear();
    estorno->Fprotocolo.clear();
    estorno->Fdescricao = "Nota de Estorno " + origem->Fdescricao;
    estorno->Fobservacao = "Nota de Estorno " + origem->Fobservacao;
    // Must come before the two calls below, which both need the reversal's new number: one records
    // it on the origin, the other stores the reversed lines under it.
    dao.AppendEditRecord(*estorno, TTipoAcaoGravar::tpPost, Req);
    dao.setCodigoEstorno(Req, origem->Fcodigo, estorno->Fcodigo);
    TConNotasLancamentosPcaspDetDAO(Aconnection)
        .setInsereItensEstorno(Req, origem->Fcodigo, estorno->Fcodigo, valor);
    return estorno;
}

// The reversal is driven by query values, not by a body. Creating the note, linking it to its
// origin and queuing its books share one transaction, so a failure in the queue also stops the
// reversal.
void InsertEstorno(THorseRequest& Req, THorseResponse& Res) {
    TKvDadosCompetencia dados = ContextOf(Req);
    auto connection = TRegisterResource::RequestConnection(Req);
    const TReturnError errors =
        TConNotasLancamentosPcaspValidacao::validaEstornoNota(Req, *connection);
    if (!errors.status)
        return TResourceHandler::AnswerValidation(Res, errors);
    TRequestContent snapshot(&Req);
    TResourceHandler::InTransaction(*connection, [&] {
        auto estorno = gerarNotaEstorno(Req, *connection);
        // Entity and year come from the reversal, which took them from its origin, whereas a plain
        // save uses those of the request.
        if (estorno)
            TLibValida::Gerar_livros_balanco({
                .Data = estorno->Fdata_lancamento,
                .Tabela = kTabelaNota,
                .Documento = {.Chaves = {{TBookColumn::Codigo, estorno->Fcodigo}}},
                .EntidadeRequisicao = estorno->Fent_codigo,
                .Exercicio = estorno->Fexe_ano,
                .Usuario = dados.idusuario,
                .NomeUsuario = dados.user,
                .Requisicao = snapshot,
                .Conexao = connection.get(),
            });
    });
    // Answers with a message only; the number of the new reversal is not returned.
    Res.Status(200).Send(TReturnDefault::getReturn(true, kEstornada, ""));
}

void DeleteRecord(THorseRequest& Req, THorseResponse& Res) {
    const int id = TStrictNumber::ToIntOrRaise(TAscii::Trim(Req.Param("id")));
    auto connection = TRegisterResource::RequestConnection(Req);
    TConNotasLancamentosPcaspDAO dao(*connection);
    // The note as stored: a missing one is answered before the checks; a reversal frees its
    // origin when it goes.
    std::shared_ptr<TConNotasLancamentosPcasp> stored;
    if (auto found = dao.getConNotasLancamentosPcasp(Req, {{"id", std::to_string(id)}});
        found && !found->Items.empty())
        stored = found->Items.front();
    // A note that does not exist is answered as an error message under HTTP status 200, not 404.
    if (!stored)
        return TResourceHandler::AnswerError(Res, kNaoEncontrada, 200);
    const TReturnError errors = dao.VerificaExclusaoNota(Req, id);
    if (!errors.status)
        return TResourceHandler::AnswerValidation(Res, errors);
    bool deleted = false;
    TResourceHandler::InTransaction(*connection, [&] {
        // Lines go before the note they belong to, so none is left pointing at a deleted note.
        TConNotasLancamentosPcaspDetDAO(*connection).DeleteRecordByIdNota(id);
        deleted = dao.DeleteRecordById(id);
        // Deleting reversal 21 of note 15 clears the link on note 15, so that it no longer names a
        // reversal that is gone. Nothing is cleared when the note was not deleted or has no
        // origin.
        if (deleted && stored->Fcodigo_nota_origem > 0)
            dao.SetLimpaCampoEstorno(Req, stored->Fcodigo_nota_origem);
    });
    // Covers a note that was found above but was gone by the time of the delete.
    if (!deleted)
        return TResourceHandler::AnswerError(Res, kNaoEncontrada, 200);
    Res.Status(200).Send(TReturnDefault::getReturn(true, kExcluida, ""));
}

}  // namespace ConNotasLancamentosPcaspControllerDetail

// Goes through the lines in order, storing each one before deriving anything from it. Changes to
// the lines and to FFinanceiro stay in ANota, where the caller's next step and its answer see
// them; the bank posting itself is not stored here.
bool TConNotasLancamentosPcaspController::gerarLancamentosFinanceirosNota(
    TConNotasLancamentosPcaspDetalhe& ANota, IConnection& Aconnection, THorseRequest& Req) {
    using namespace ConNotasLancamentosPcaspControllerDetail;
    TConNotasLancamentosPcaspDetDAO lines(Aconnection);
    for (const auto& slot : ANota.FConNotasDet) {
        if (!slot)
            continue;
        TConNotasLancamentosPcaspDetsDetalhe& line = *slot;
        // Two different keys: Fid_nota takes the note's number within entity and year,
        // Fid_notalanc its database id. Swapping them would tie the line to another note.
        line.Fid_nota = ANota.Fcodigo;
        line.Fid_notalanc = ANota.Fid;
        line.Fexe_ano = ANota.Fexe_ano;
        line.Fent_codigo = ANota.Fent_codigo;
        // Both completions run before the write so that the codes they fill in are stored with the
        // line. The false argument makes the contract optional at this point.
        TConNotasLancamentosPcaspValidacao::CompleteContrato(line, Req, Aconnection, false);
        TConNotasLancamentosPcaspValidacao::CompleteOrgao(line, Req, Aconnection);
        const TTipoAcaoGravar action =
            line.Fid < 1 ? TTipoAcaoGravar::tpPost : TTipoAcaoGravar::tpPut;
        lines.AppendEditRecord(line, action);
        // The line is already stored; this only ends the work for lines that lead to no bank
        // posting or control lines: those on other accounts, and cash lines with
        // Fdesobriga_cocconta set to 1.
        if (!ContaCaixa(line.Fetce_codigo) || line.Fdesobriga_cocconta == 1)
            continue;
        // Each call fills the same first posting, so a later financial line replaces the values of
        // an earlier one instead of adding to them.
        if (TAscii::Trim(line.Ftipo_calc_financeiro) == "F")
            PreencheFinanceiro(ANota, line);
        // Accounts under 11441 can still feed the bank posting above but get no control lines.
        // With the flag set, a line on 11111 ends up as three stored lines, one on 11441 as a
        // single line.
        if (line.FlancaContascontrole == 1 && Prefix(line.Fetce_codigo, 5) != "11441")
            // New lines, each under the next number of the note.
            for (TConNotasLancamentosPcaspDetsDetalhe& controle : LinhasControle(line))
                lines.AppendEditRecord(controle, TTipoAcaoGravar::tpPost);
    }
    return true;
}

// Overwrites the posting's year, entity, user, ledger link and date with the note's, so values
// sent for these in the body do not count. Null slots are skipped, and a note without postings
// stores nothing.
bool TConNotasLancamentosPcaspController::gravarLancamentosFinanceirosNota(
    TConNotasLancamentosPcaspDetalhe& ANota, IConnection& Aconnection, TRequestContent& Req) {
    for (const auto& slot : ANota.FFinanceiro) {
        if (!slot)
            continue;
        TConCcLancamentos& posting = *slot;
        posting.Fexe_ano = ANota.Fexe_ano;
        posting.Fent_codigo = ANota.Fent_codigo;
        posting.Fid_lvrdiario = ANota.Fid_lvrdiario;
        posting.Fusuario = ANota.Fusuario;
        // The same ledger number by which InsertUpdate removes a note's earlier postings; the two
        // must keep using the same member.
        posting.Flvr_lanc_razao = ANota.Flvr_financeiro;
        posting.Fccl_data = ANota.Fdata_lancamento;
        // The posting keeps the date as text and also its day and month as numbers: 5 March gives
        // Fccl_dia 5 and Fmes_mes 3. A text that is no date raises before this posting is stored,
        // and since callers run inside a transaction, the exception interrupts the whole save.
        const auto date = TryStrToDate(TAscii::Trim(ANota.Fdata_lancamento));
        if (!date)
            throw std::invalid_argument("Data inválida '" + ANota.Fdata_lancamento + "'");
        const auto parts = date->Decode();
        posting.Fccl_dia = parts.Day;
        posting.Fmes_mes = parts.Month;
        const TTipoAcaoGravar action =
            posting.Fid < 1 ? TTipoAcaoGravar::tpPost : TTipoAcaoGravar::tpPut;
        TTreasuryCalls::GravaLancamento(posting, action, Req, Aconnection);
    }
    return true;
}

// Collects the routes in a list and hands them over together at the end. POST and PUT on the root
// share one handler, which tells insert from update by the note's number.
void TConNotasLancamentosPcaspController::Registry() {
    using namespace ConNotasLancamentosPcaspControllerDetail;
    using TRegisterResource::AddRoute;
    using TRegisterResource::GuardedRoute;
    std::vector<TRegisterRoute> routes;
    // Gives each route its full path, a log-style tag with the method name, and its own failure
    // text, so a new route needs only one more call below.
    const auto add = [&](TRouteMethod AMethod, const std::string& APath, const char* AMethodName,
                         const char* AFailure, TRegisterHandler AWork) {
        routes.push_back(GuardedRoute(AMethod, std::string(kRoot) + APath, Tag(AMethodName),
                                      AFailure, std::move(AWork)));
    };
    add(TRouteMethod::Get, "", "doList", kListFailure, List);
    add(TRouteMethod::Get, "detalhe/", "doListDetalhe", kDetalheFailure, ListDetalhe);
    add(TRouteMethod::Get, "saldoestornodisponivel/:codigo", "doListSaldoDisponivel",
        kSaldoFailure, ListSaldoDisponivel);
    add(TRouteMethod::Post, "", "doInsertUpdate", kSaveFailure, InsertUpdate);
    add(TRouteMethod::Post, "atualiza", "doInsertUpdateAtualiza", kAtualizaFailure,
        InsertUpdateAtualiza);
    add(TRouteMethod::Post, "estorno", "doInsertEstorno", kEstornoFailure, InsertEstorno);
    add(TRouteMethod::Put, "", "doInsertUpdate", kSaveFailure, InsertUpdate);
    add(TRouteMethod::Delete, ":id", "doDeleteRecord", kDeleteFailure, DeleteRecord);
    TRegisterResource::AddRoutes(routes);
}
