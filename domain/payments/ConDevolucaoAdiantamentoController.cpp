/*
 * Serves the refund-of-advance routes by handing each request to the shared document flow and
 * filling its steps with local functions. In a save, the stored refund is loaded first, then the
 * rules are checked, the rows are written and the book generation is requested. The model carries
 * the state between those steps: each write puts the numbers and IDs it received back on it, and
 * the next write copies them, so the order of the writes matters. The stored refund is the other
 * shared state, telling a change or a delete which rows to remove and which numbers to keep.
 */
#include "domain/payments/ConDevolucaoAdiantamentoController.hpp"

#include <cmath>
#include <stdexcept>
#include <string>
#include <tuple>

#include "domain/accounting/LibValida.hpp"
#include "domain/accounting/TreasuryCalls.hpp"
#include "domain/commitments/ConEmpenhoAnulacaoDAO.hpp"
#include "domain/commitments/ConEmpenhoFonteDAO.hpp"
#include "domain/document_flow/AutomaticAnnulment.hpp"
#include "domain/document_flow/DocumentFlow.hpp"
#include "domain/document_flow/LiquidationFrame.hpp"
#include "domain/document_flow/LiquidationRules.hpp"
#include "domain/document_flow/PaymentAnnulment.hpp"
#include "domain/document_flow/PaymentFlow.hpp"
#include "domain/document_flow/PaymentRows.hpp"
#include "domain/document_flow/PaymentSide.hpp"
#include "domain/document_flow/Reads.hpp"
#include "domain/document_flow/Rules.hpp"
#include "domain/liquidation/ConLiquidacaoAnulacaoDAO.hpp"
#include "domain/liquidation/ConLiquidacaoAnulacaoFonteDAO.hpp"
#include "domain/liquidation/ConLiquidacaoFonteDAO.hpp"
#include "domain/payments/ConDevolucaoAdiantamentoDAO.hpp"
#include "domain/payments/ConPagamentoAnulDAO.hpp"
#include "domain/payments/ConPagamentoAnulFonteDAO.hpp"
#include "domain/payments/ConPagamentoFonteDAO.hpp"
#include "domain/payments/PaymentLaterCalls.hpp"
#include "framework/Ascii.hpp"
#include "framework/DateTime.hpp"
#include "framework/FirebirdLiterals.hpp"
#include "framework/PostingMonths.hpp"
#include "framework/ReturnDefault.hpp"

namespace ConDevolucaoAdiantamentoControllerDetail {

using TDocumentFlow::Cut;
using TDocumentFlow::N;

// Passed both to the route table and to the save flow.
const std::string kTag = "TConDevolucaoAdiantamentoController";
// Shared by the plain list and the search for refundable payments.
const std::string kListFailure = "Falha ao requisitar a devolução de adiantamento";
const std::string kSaveFailure = "Não foi possível salvar o empenho";
// Answers a change of a refund that is not stored and a detail request that finds none; the delete
// has its own text in kNotFound.
const std::string kNaoLocalizada = "Devolução não localizada.";
const std::string kNotFound = "Devolução de adiantamento não encontrado.";
// Given when the refund's value is above what saldoDisponivelCancelar reports, after a change's
// own value is added back.
const std::string kSemSaldo = "Este pagamento não possui saldo disponivel para devolução.";
// Codes of the book-generation queue: commitment annulment, liquidation annulment, payment
// annulment (and refund of an advance).
constexpr int kTabelaAnulacaoEmpenho = 12;
constexpr int kTabelaAnulacaoLiquidacao = 14;
// This code travels in the request Enfileira returns, while 12 and 14 go through its queueing
// loop.
constexpr int kTabelaAnulacaoPagamento = 16;
// The mark of the annulments a refund writes.
const std::string kAutomatica = "D";

// A stored number as the save compares and rewrites it: 0 when it holds no value.
int Given(int AValue) {
    // Lets the empty record of a new refund take part in comparisons: its commitment reads as 0,
    // which cannot equal a request's commitment of 1 or more in the balance check.
    return AValue == kNullInt ? 0 : AValue;
}

// The stored refund a change or a delete acts on: of the request's entity and exercise, with
// what its save wrote; nullptr when there is none.
std::shared_ptr<TConDevolucaoAdiantamento> StoredRefund(IConnection& AConnection, int AId,
                                                        const TKvDadosCompetencia& ADados) {
    // Just the listed columns are read, so other members of the result hold no stored value. Code
    // that needs one more member of the stored refund must add its column here first.
    return TPaymentSide::OwnRecord<TConDevolucaoAdiantamento>(
        AConnection,
        "DANU_CODIGO, DANU_VALOR, EMP_N_EMPENHO, LIQ_NUMERO, PAG_NUMERO, PANU_NUMERO, ANU_CODIGO,"
        " ID_PAGAMENTOANUL, ID_LIQUIDACAOANUL, ID_EMPENHO_ANUL, DANU_LVR_RAZAO_FINANCEIRO",
        "CON_DEVOLUCAO_ADIANTAMENTO", AId, ADados);
}

// The refunded payment of the request's entity and exercise gives the IDs of the payment, its
// liquidation and its commitment; the body's are kept when there is none.
void ResolvePagamento(TConDevolucaoAdiantamento& AModel, IConnection& AConnection) {
    // The payment's ID is aliased because the model's own ID belongs to the refund: a column
    // returned as plain ID would land there. Number, liquidation, commitment, entity and exercise
    // together pick the payment.
    TPaymentSide::TakeReturned(
        AModel, TDocumentFlow::Opened(
                    AConnection,
                    "SELECT ID AS ID_PAGAMENTO, ID_LIQUIDACAO, ID_EMPENHO FROM CON_PAGAMENTO"
                    " WHERE PAG_NUMERO = :PAG AND LIQ_NUMERO = :LIQ AND EMP_N_EMPENHO = :EMP"
                    " AND ENT_CODIGO = :ENT AND EXE_ANO = :EXE",
                    {{"PAG", TFieldValue(AModel.Fpag_numero)},
                     {"LIQ", TFieldValue(AModel.Fliq_numero)},
                     {"EMP", TFieldValue(AModel.Femp_n_empenho)},
                     {"ENT", TFieldValue(AModel.Fent_codigo)},
                     {"EXE", TFieldValue(AModel.Fexe_ano)}}));
}

// Removes what the save of a stored refund wrote beside its row: its bank postings, its
// payment, liquidation and commitment annulments and their source rows. Inside the caller's
// transaction.
void RemoveChildren(const TConDevolucaoAdiantamento& AStored, IConnection& AConnection,
                    THorseRequest& Req) {
    // Each group below is guarded by its own link, so a refund saved with fewer annulments, or the
    // empty record of a new refund, skips what it does not have. That is why a save can call this
    // without asking whether it is a change.
    TRequestContent snapshot(&Req);
    // Bank postings are found through the ledger posting number they share with the refund, not
    // through IDs of their own.
    if (AStored.Fdanu_lvr_razao_financeiro > 0)
        TTreasuryCalls::ExcluiLancamentosPorLvr(AStored.Fdanu_lvr_razao_financeiro, snapshot,
                                                AConnection);
    // The source rows go first because they refer to the annulment by its ID; the same order holds
    // for the two groups below.
    if (AStored.Fid_pagamentoanul > 0) {
        TConPagamentoAnulFonteDAO(AConnection).DeleteRecordByIdPagAnul(AStored.Fid_pagamentoanul);
        TConPagamentoAnulDAO(AConnection).DeleteRecordById(AStored.Fid_pagamentoanul);
    }
    if (AStored.Fid_liquidacaoanul > 0) {
        // These source rows are already gone when the check below throws, so a refusal depends on
        // the caller's transaction being rolled back. The SELECT separates a refusal from an
        // annulment that no longer exists: a missing row is passed over, while a row that is still
        // there and is not deleted stops the whole operation.
        TConLiquidacaoAnulacaoFonteDAO(AConnection).DeleteRecordById(AStored.Fid_liquidacaoanul);
        // An annulment of a month sent to the audit court stays: so does the refund.
        if (TDocumentFlow::FirstRow(AConnection,
                                    "SELECT ID FROM CON_LIQUIDACAO_ANULACAO WHERE ID = :ID",
                                    {{"ID", TFieldValue(AStored.Fid_liquidacaoanul)}}) &&
            !TConLiquidacaoAnulacaoDAO(AConnection).DeleteRecordById(AStored.Fid_liquidacaoanul))
            throw std::runtime_error(
                "A anulação de liquidação da devolução de adiantamento não pode ser excluída.");
    }
    // Reached only when the liquidation annulment did not refuse, so a refusal leaves the
    // commitment annulment untouched.
    if (AStored.Fid_empenho_anul > 0) {
        TConEmpenhoAnulacaoFonteDAO(AConnection)
            .DeleteRecordByEmpenhoAnul(AStored.Fid_empenho_anul);
        TConEmpenhoAnulacaoDAO(AConnection).DeleteRecordById(AStored.Fid_empenho_anul);
    }
}

// The refund's commitment, exercise and entity, given to a row it writes.
template <class TRow>
void CommitmentOf(TRow& ARow, const TConDevolucaoAdiantamento& m) {
    // Works for any row type that has these three members, which covers the annulments and their
    // source rows alike.
    ARow.Femp_n_empenho = m.Femp_n_empenho;
    ARow.Fexe_ano = m.Fexe_ano;
    ARow.Fent_codigo = m.Fent_codigo;
}

// The refund's bank postings: operation "CD" into each row's account for the row's own value,
// tied to the refund's ledger posting and journal entry. Gives the document number of the last
// row, the refund's (empty without rows).
std::string GravaFinanceiro(TConDevolucaoAdiantamentosDetalhe& m, IConnection& AConnection,
                            THorseRequest& Req, const TDateTime::TParts& AData) {
    // Overwritten by each row, so with two postings numbered 10 and 11 the refund ends up with
    // "11".
    std::string numDocumento;
    for (const auto& row : m.Ffinanceiro) {
        if (!row)
            continue;
        row->Fexe_ano = m.Fexe_ano;
        row->Fent_codigo = m.Fent_codigo;
        // The refund's row must be written before this runs: the ledger posting and journal entry
        // numbers come back from that write. They are also what a later change, delete or detail
        // request uses to find these postings.
        row->Flvr_lanc_razao = m.Fdanu_lvr_razao_financeiro;
        row->Fid_lvrdiario = m.Fid_lvrdiario;
        row->Fccl_historico = "Devolução de Adiantamento " + TLibFunctions::QuotedStr(m.Fdotacao) +
                              " Lanc. nº " + N(m.Fdanu_codigo);
        // Written as a new posting even when the refund is being changed, because RemoveChildren
        // has already taken out the earlier ones.
        row->Fid = 0;
        row->Fccl_operacao = "CD";
        row->Fccl_lanc_manual = 0;
        row->Fccl_cheque_ticado = 1;
        row->Fusuario = m.Fusuario;
        row->Fccl_ticagem_data = m.Fdanu_data;
        row->Fccl_data = m.Fdanu_data;
        // Day and month come from the same date as the two date fields above, so the parts cannot
        // disagree with them.
        row->Fccl_dia = AData.Day;
        row->Fmes_mes = AData.Month;
        TRequestContent snapshot(&Req);
        TTreasuryCalls::GravaLancamento(*row, TTipoAcaoGravar::tpPost, snapshot, AConnection);
        // A cheque number of 1 or more wins over the document text: cheque 123 gives "123", while
        // cheque 0 or no cheque gives the row's own document number. It is read after the posting
        // is saved, so it reflects the row as that call left it.
        numDocumento =
            row->Fccl_numero_cheque >= 1 ? N(row->Fccl_numero_cheque) : row->Fccl_numero_doc;
    }
    // The caller puts this on the refund, and the refund's second write stores it.
    return numDocumento;
}

// Writes the annulments the request lists, one kind after another, overwriting their fields with
// the refund's own values so that what the client sent for them does not count. An absent kind
// writes nothing and leaves its link empty, which later makes GravaFontes skip it. The number and
// ID of each written annulment are put on the refund; with several of one kind, the last one's
// remain.
void GravaAnulacoes(TConDevolucaoAdiantamentosDetalhe& m, IConnection& AConnection,
                    THorseRequest& Req, const TDateTime::TParts& AData,
                    const TConDevolucaoAdiantamento& AStored) {
    TRequestContent snapshot(&Req);
    for (const auto& anulacao : m.FpagamentoAnulacao) {
        if (!anulacao)
            continue;
        anulacao->Fliq_numero = m.Fliq_numero;
        anulacao->Fpag_numero = m.Fpag_numero;
        CommitmentOf(*anulacao, m);
        anulacao->Fmes_anulacao = AData.Month;
        anulacao->Fdata_anulacao = m.Fdanu_data;
        // The annulment carries the refund's full value, the same value GravaFontes gives to its
        // source row.
        anulacao->Fpag_valor_anulado = m.Fdanu_valor;
        anulacao->Flvr_razao_fin_anu = m.Fdanu_lvr_razao_financeiro;
        anulacao->Fid_lvrdiario = m.Fid_lvrdiario;
        anulacao->Fusuario = m.Fusuario;
        // The reason is limited to 500 characters here and in the liquidation annulment; the
        // commitment annulment below takes it whole.
        anulacao->Fpanu_motivo = TPaymentFlow::FirstChars(m.Fdanu_motivo, 500);
        anulacao->Fid_pagamento = m.Fid_pagamento;
        // Written anew; a changed refund keeps its annulment's number.
        anulacao->Fid = kNullInt;
        // With a stored number 5 the new row is again number 5; with 0 or no value, no number is
        // passed in.
        anulacao->Fpanu_numero = AStored.Fpanu_numero > 0 ? AStored.Fpanu_numero : kNullInt;
        TConPagamentoAnulDAO(AConnection)
            .AppendEditRecord(*anulacao, TTipoAcaoGravar::tpPost, snapshot);
        // The DAO's results go onto the refund at once: the source rows need both, and the
        // refund's second write stores them as its links.
        m.Fpanu_numero = anulacao->Fpanu_numero;
        m.Fid_pagamentoanul = anulacao->Fid;
    }
    for (const auto& anulacao : m.FliquidacaoAnulacao) {
        if (!anulacao)
            continue;
        // Unlike the payment and commitment annulments, this one does not keep its earlier number
        // when the refund is changed: the number starts from 0 on each save.
        anulacao->Flanu_codigo = 0;
        anulacao->Fid = kNullInt;
        anulacao->Fliq_numero = m.Fliq_numero;
        CommitmentOf(*anulacao, m);
        anulacao->Flanu_mes = AData.Month;
        anulacao->Flanu_dia = AData.Day;
        anulacao->Flanu_data = m.Fdanu_data;
        anulacao->Flanu_valor = m.Fdanu_valor;
        anulacao->Fusuario = m.Fusuario;
        anulacao->Fid_empenho = m.Fid_empenho;
        anulacao->Fid_liquidacao = m.Fid_liquidacao;
        // This mark is set on the liquidation and commitment annulments; the payment annulment
        // above does not get it.
        anulacao->Fanulacao_automatica = kAutomatica;
        anulacao->Fliq_motivo = TPaymentFlow::FirstChars(m.Fdanu_motivo, 500);
        TConLiquidacaoAnulacaoDAO(AConnection)
            .AppendEditRecord(*anulacao, TTipoAcaoGravar::tpPost, snapshot);
        // The number read here identifies the liquidation annulment in the book queue, and the ID
        // links its source row.
        m.Flanu_codigo = anulacao->Flanu_codigo;
        m.Fid_liquidacaoanul = anulacao->Fid;
    }
    for (const auto& anulacao : m.FempenhoAnulacao) {
        if (!anulacao)
            continue;
        CommitmentOf(*anulacao, m);
        anulacao->Fmes_mes = AData.Month;
        anulacao->Fanu_dia = AData.Day;
        anulacao->Fanu_data = m.Fdanu_data;
        anulacao->Fusuario = m.Fusuario;
        anulacao->Fid_empenho = m.Fid_empenho;
        anulacao->Fanulacao_automatica = kAutomatica;
        anulacao->Fanu_historico = m.Fdanu_motivo;
        anulacao->Fanu_valor = m.Fdanu_valor;
        anulacao->Fid = kNullInt;
        // Written anew; a changed refund keeps its annulment's number.
        anulacao->Fanu_codigo = AStored.Fanu_codigo > 0 ? AStored.Fanu_codigo : kNullInt;
        // A kept number is written as a change and a missing one as a new row. The ID is empty in
        // both cases, since RemoveChildren has run before and the earlier annulment's ID must not
        // be carried over.
        TConEmpenhoAnulacaoDAO(AConnection)
            .AppendEditRecord(
                *anulacao,
                AStored.Fanu_codigo > 0 ? TTipoAcaoGravar::tpPut : TTipoAcaoGravar::tpPost,
                snapshot);
        // Both values are read back even when the number was kept, because the ID belongs to the
        // row just written.
        m.Fanu_codigo = anulacao->Fanu_codigo;
        m.Fid_empenho_anul = anulacao->Fid;
    }
}

// One source row per annulment written: the refunded value, classified as the payment's first
// financial source, the liquidation's and the commitment's first source.
void GravaFontes(TConDevolucaoAdiantamentosDetalhe& m, IConnection& AConnection,
                 THorseRequest& Req) {
    // The link is positive only if GravaAnulacoes wrote this kind in the same save, since the
    // links are cleared before it runs.
    if (m.Fid_pagamentoanul > 0) {
        TConPagamentoAnulFonte fonte;
        fonte.Fid = 0;
        fonte.Fid_pagamentoanu = m.Fid_pagamentoanul;
        fonte.Fpanu_numero = m.Fpanu_numero;
        CommitmentOf(fonte, m);
        fonte.Fpag_numero = m.Fpag_numero;
        fonte.Fliq_numero = m.Fliq_numero;
        fonte.Fanulado = m.Fdanu_valor;
        // This type ties the row to the balance: saldoDisponivelCancelar subtracts annulled
        // sources of type F. For a payment with a financial source of 1000, a refund of 300 writes
        // 300 here and the next balance reads 700.
        fonte.Ftipo = "F";
        fonte.Fiduso = 0;
        TRequestContent snapshot(&Req);
        // When the payment has no such source, the row is still written with its value, but
        // without the classification and cheque data copied below.
        if (const auto first = TDocumentFlow::First(
                TConPagamentoFonteDAO(AConnection)
                    .getConpagamentoFonte(snapshot, {{"empNEmpenho", N(m.Femp_n_empenho)},
                                                     {"liqNumero", N(m.Fliq_numero)},
                                                     {"pagNumero", N(m.Fpag_numero)},
                                                     {"tipo", "EQUALS('F')"}}))) {
            // The codes shared by the three kinds of source row are copied by SourceCodes; the
            // bank and document fields below are particular to the payment's.
            TAutomaticAnnulment::SourceCodes(fonte, *first);
            fonte.Fcoc_codigo = first->Fcoc_codigo;
            fonte.Fdoc_codigo = first->Fdoc_codigo;
            // The number turns into text here, so a missing cheque has to become an empty string;
            // otherwise the integer that stands for no value would be stored as digits.
            fonte.Fccl_numero_cheque = first->Fccl_numero_cheque == kNullInt
                                           ? std::string()
                                           : N(first->Fccl_numero_cheque);
            fonte.Fccl_numero_doc = first->Fccl_numero_doc;
        }
        TConPagamentoAnulFonteDAO(AConnection).AppendEditRecord(fonte, TTipoAcaoGravar::tpPost);
    }
    // Same pattern for the liquidation annulment. The source is looked up by commitment and
    // liquidation, and a liquidation without one still gets its row with the refunded value.
    if (m.Fid_liquidacaoanul > 0) {
        TConLiquidacaoAnulacaoFonte fonte;
        fonte.Fid_liquidacaoanul = m.Fid_liquidacaoanul;
        fonte.Flanu_codigo = m.Flanu_codigo;
        CommitmentOf(fonte, m);
        fonte.Fliq_numero = m.Fliq_numero;
        fonte.Fvalor_anulacao = m.Fdanu_valor;
        fonte.Fiduso = 0;
        TRequestContent snapshot(&Req);
        if (const auto first = TDocumentFlow::First(
                TConLiquidacaoFonteDAO(AConnection)
                    .getConLiquidacaoFontes(snapshot, {{"empNEmpenho", N(m.Femp_n_empenho)},
                                                       {"liqNumero", N(m.Fliq_numero)}})))
            TAutomaticAnnulment::SourceCodes(fonte, *first);
        TConLiquidacaoAnulacaoFonteDAO(AConnection)
            .AppendEditRecord(fonte, TTipoAcaoGravar::tpPost, snapshot);
    }
    // The commitment number alone selects the source here, as neither payment nor liquidation
    // takes part in a commitment's sources.
    if (m.Fid_empenho_anul > 0) {
        TConEmpenhoAnulacaoFonte fonte;
        fonte.Fid = 0;
        fonte.Fid_empenho_anul = m.Fid_empenho_anul;
        fonte.Fanu_codigo = m.Fanu_codigo;
        CommitmentOf(fonte, m);
        fonte.Fvalor_anulacao = m.Fdanu_valor;
        fonte.Fiduso = 0;
        TRequestContent snapshot(&Req);
        if (const auto first = TDocumentFlow::First(
                TConEmpenhoFonteDAO(AConnection)
                    .getConEmpenhoFonte(snapshot, {{"empNEmpenho", N(m.Femp_n_empenho)}})))
            TAutomaticAnnulment::SourceCodes(fonte, *first);
        TConEmpenhoAnulacaoFonteDAO(AConnection).AppendEditRecord(fonte, TTipoAcaoGravar::tpPost);
    }
}

// Queues the refund's annulments for book generation and gives the month's book-generation
// request (empty for exercises without books).
std::string Enfileira(const TConDevolucaoAdiantamentosDetalhe& m, IConnection& AConnection,
                      THorseRequest& Req, const TKvDadosCompetencia& dados, int AMes) {
    // Runs after the refund is stored and reads the annulment numbers that the save left on the
    // model.
    TRequestContent snapshot(&Req);
    // Pairs each table code with the key column of its own annulment, 12 with AnuCodigo and 14
    // with LanuCodigo; the commitment number completes both keys. A mismatch here would queue a
    // document under another table's key.
    for (const auto& [tabela, chave] :
         {std::pair{kTabelaAnulacaoEmpenho, TBookKey{TBookColumn::AnuCodigo, m.Fanu_codigo}},
          std::pair{kTabelaAnulacaoLiquidacao, TBookKey{TBookColumn::LanuCodigo, m.Flanu_codigo}}})
        TPaymentAnnulment::Queue(AConnection, dados, snapshot, AMes, m.Fdanu_data, tabela,
                                 {.Chaves = {{TBookColumn::EmpNEmpenho, m.Femp_n_empenho}, chave}},
                                 m.Fent_codigo);
    // The payment annulment is not queued in the loop: its code 16 goes into the request returned
    // here, identified by commitment, payment and liquidation. The book entry number is passed on
    // when it is 1 or more, else as an empty string.
    return TLibValida::Gerar_livros_balanco({
        .Data = m.Fdanu_data,
        .Tabela = kTabelaAnulacaoPagamento,
        .Documento = {.Chaves = {{TBookColumn::EmpNEmpenho, m.Femp_n_empenho},
                                 {TBookColumn::PagNumero, m.Fpag_numero},
                                 {TBookColumn::LiqNumero, m.Fliq_numero}}},
        .EntidadeRequisicao = dados.entidade,
        .Exercicio = dados.exercicio,
        .Usuario = dados.idusuario,
        .NomeUsuario = dados.user,
        .Livros = m.Fnclvr_lcto >= 1 ? N(m.Fnclvr_lcto) : std::string(),
        .Requisicao = snapshot,
        .Conexao = &AConnection,
    });
}

// Every rule the refund breaks. A change passes its stored refund (none for a new refund):
// its value is available again when the change refunds the same payment.
TReturnError ValidaDevolucao(TConDevolucaoAdiantamentosDetalhe& m,
                             TConDevolucaoAdiantamentoDAO& ADao, THorseRequest& Req,
                             const TConDevolucaoAdiantamento& AStored) {
    // Broken rules are collected rather than thrown one by one, so a single answer can name
    // several fields. The stored refund must still have its annulments in place at this point,
    // because the balance check counts on them being included.
    return TDocumentFlow::Rules(
        [&](TReturnError& errors) {
            // The request's exercise and month, not the body's, are what the date is compared
            // with.
            const TKvDadosCompetencia dados = ContextOf(Req);
            // Trimmed first so that a date made of spaces counts as blank instead of reaching the
            // date conversion. A blank date then breaks three rules at once: the empty one, the
            // year and the month, as both parts are 0.
            const std::string data = TAscii::Trim(m.Fdanu_data);
            // No date reads as month 0 of year 0.
            const TDateTime::TParts parts =
                data.empty() ? TDateTime::TParts{0, 0, 0} : StrToDateOnly(data).Decode();
            // Bank rows of 100.00 and 50.00 match a refund of 150.00. The comparison ignores the
            // sign, so a total of -150.00 matches too; a negative refund value is caught by its
            // own rule below.
            const double financeiro =
                TLiquidationRules::SumOf(m.Ffinanceiro, &TConCcLancamentos::Fccl_valor);
            // The no-value integer and 0 name no commitment.
            const std::tuple<bool, const char*, std::string> rules[] = {
                {std::fabs(Cut(financeiro)) != std::fabs(Cut(m.Fdanu_valor)), "danuValor",
                 "O valor da devolução de adiantamento deve ser igual ao valor do Financeiro."},
                {m.Femp_n_empenho < 1, "empNEmpenho", "O campo Empenho está em branco."},
                {TAscii::Trim(m.Fdanu_motivo).empty(), "danuMotivo",
                 "O campo Histórico está em branco."},
                {m.Fdanu_valor <= 0, "danuValor", "O campo Valor da devolução está em branco."},
                {data.empty(), "danuData", "O campo Data está em branco."},
                {parts.Year != dados.exercicio, "danuData",
                 "Você está tentando lançar uma Devolução de Adiantamento com a data fora do "
                 "exercício selecionado. Não é permitido o lançamento de uma  Devolução de "
                 "Adiantamento fora do exercício selecionado no momento"},
                {parts.Month != dados.competencia, "danuData",
                 "Você está tentando lançar uma  Devolução de Adiantamento com a data no mês de " +
                     TDocumentFlow::NomeMes(parts.Month) +
                     ". Não é permitido o lançamento fora do mês selecionado no momento"}};
            for (const auto& [broken, path, message] : rules)
                if (broken)
                    errors.add(nullptr, path, message);
            // No more than the payment still has to give back; a change gives its own stored
            // value back first when it refunds the same payment.
            if (m.Fdanu_valor > 0 && m.Femp_n_empenho >= 1) {
                // Skipped for a missing commitment or value, which the rules above already report.
                // Take a payment of 1000 with one stored refund of 300: the balance is 700, so a
                // new refund may reach 700.
                double saldo = ADao.saldoDisponivelCancelar(Req, m.Fliq_numero, m.Fpag_numero,
                                                            m.Femp_n_empenho);
                // In the same example, changing that refund gives 700 + 300 = 1000 as the limit:
                // 900 passes and 1100 does not. Commitment, liquidation and payment must all
                // match, since moving the refund to another payment frees nothing there. For a new
                // refund the stored commitment reads as 0 and nothing is added.
                if (Given(AStored.Femp_n_empenho) == m.Femp_n_empenho &&
                    Given(AStored.Fliq_numero) == m.Fliq_numero &&
                    Given(AStored.Fpag_numero) == m.Fpag_numero)
                    saldo += AStored.Fdanu_valor;
                // Both sides go through Cut, so the comparison is made on amounts treated alike; a
                // refund equal to the balance is accepted.
                if (Cut(m.Fdanu_valor) > Cut(saldo))
                    errors.add(nullptr, "danuValor", kSemSaldo);
            }
        },
        "");
}

// Serves both POST and PUT. The model's ID decides between a new refund and a change, not the HTTP
// method. The stored refund lives in this function because the preparing, validating and writing
// steps share it by reference.
void InsertUpdate(THorseRequest& Req, THorseResponse& Res) {
    using TModel = TConDevolucaoAdiantamentosDetalhe;
    // What a change rewrites: the stored refund (a new refund has none, all its members empty).
    auto stored = std::make_shared<TConDevolucaoAdiantamento>();
    // The steps lean on each other: validating and writing dereference the stored refund that
    // preparing sets, and the last step reads the numbers that writing leaves on the model.
    TDocumentFlow::Save<TModel>(
        {.Tag = kTag,
         .SaveFailure = kSaveFailure,
         // A refund is filed under the request's entity and exercise, whatever the body says.
         .File =
             [](TModel& m, const TKvDadosCompetencia& dados) {
                 TLiquidationFrame::FileUnderRequest(m, dados);
                 // The user comes from the request's context, so the body cannot name another one;
                 // the bank postings and annulments copy it from here.
                 m.Fusuario = dados.idusuario;
             },
         .Action = [](const TModel& m) { return TResourceHandler::ActionFor(m.Fid); },
         // A change rewrites a stored refund of the request's entity and exercise, under its
         // number.
         .Prepare =
             [&](TModel& m, TDocumentFlow::TRun& run) {
                 // A new refund keeps the empty record, so the later steps can dereference it
                 // without a null check.
                 if (run.Action != TTipoAcaoGravar::tpPut)
                     return;
                 // The lookup returns null for an ID of another entity or exercise, and the throw
                 // below then stops the save before a later step dereferences it.
                 stored = StoredRefund(run.Connection, m.Fid, run.Dados);
                 if (!stored)
                     throw std::runtime_error(kNaoLocalizada);
                 // The number must come from the stored row: the change is written by matching
                 // number, entity and exercise, so a different number in the body would address
                 // another refund.
                 m.Fdanu_codigo = Given(stored->Fdanu_codigo);
             },
         .Validate =
             [&](TModel& m, TReturnError& errors, TDocumentFlow::TRun& run) {
                 TConDevolucaoAdiantamentoDAO dao(run.Connection);
                 // This assignment replaces the whole error list, so it has to come before the
                 // closed-month check, which adds to it.
                 errors = ValidaDevolucao(m, dao, Req, *stored);
                 TDocumentFlow::ClosedMonth(run.Connection, run.Dados.entidade, m.Fdanu_data,
                                            TPostedDocuments::AdvanceRefund, {m.Fid}, errors,
                                            "danuData");
             },
         .Write =
             [&](TModel& m, TDocumentFlow::TRun& run) {
                 // The order here is fixed by what each write needs: payment IDs first, then
                 // removal of the old rows, the refund itself, its postings and annulments, the
                 // refund again with its links, and the source rows last.
                 IConnection& c = run.Connection;
                 const TDateTime::TParts data = StrToDateOnly(m.Fdanu_data).Decode();
                 // Done before the first write because the refund and its annulments both take the
                 // IDs set here.
                 ResolvePagamento(m, c);
                 // A change replaces what the stored refund wrote.
                 RemoveChildren(*stored, c, Req);
                 // The links are those of the annulments this save writes, never the body's.
                 m.Fpanu_numero = m.Fid_pagamentoanul = kNullInt;
                 // An empty link also tells GravaFontes that no annulment of that kind was written
                 // in this save.
                 m.Flanu_codigo = m.Fid_liquidacaoanul = kNullInt;
                 m.Fanu_codigo = m.Fid_empenho_anul = kNullInt;
                 m.Fnum_documento.clear();
                 TConDevolucaoAdiantamentoDAO dao(c);
                 // First of two writes of the refund. It gives back the ID, number, ledger posting
                 // and journal entry that the bank postings and annulments copy, so it cannot wait
                 // until those are written.
                 dao.AppendEditRecord(m, run.Action, Req);
                 m.Fnum_documento = GravaFinanceiro(m, c, Req, data);
                 GravaAnulacoes(m, c, Req, data, *stored);
                 // The second write stores the document number and annulment links that did not
                 // exist at the first one. It is a change even for a new refund, because the row
                 // is already there and is found again by its number, entity and exercise.
                 dao.AppendEditRecord(m, TTipoAcaoGravar::tpPut, Req);
                 // Needs the links set by GravaAnulacoes and puts nothing back on the refund, so
                 // no third write follows.
                 GravaFontes(m, c, Req);
             },
         // The refund is stored: a failure of the queueing is logged and the save still
         // succeeds, so that a retry never refunds twice.
         .PostApart =
             [&](TModel& m, TDocumentFlow::TRun& run) {
                 try {
                     // The month is taken from the refund's date, which validation has already
                     // held to the month selected in the request.
                     return Enfileira(m, run.Connection, Req, run.Dados,
                                      StrToDateOnly(m.Fdanu_data).Decode().Month);
                 } catch (const std::exception& e) {
                     // Rethrown with the refund's number, so the log entry tells which stored
                     // refund still lacks its book generation.
                     throw std::runtime_error(
                         "Falha ao enfileirar a contabilização da devolução de adiantamento " +
                         N(m.Fdanu_codigo) + ": " + e.what());
                 }
             }},
        Req, Res);
}

// The three steps below share the stored refund: the check loads it, the ownership test looks at
// whether it was found, and the removal uses its links.
void DeleteRecord(THorseRequest& Req, THorseResponse& Res) {
    // Only a refund of the request's entity and exercise is found; its month is checked then.
    std::shared_ptr<TConDevolucaoAdiantamento> stored;
    TDocumentFlow::Delete(
        {.IdName = "devolução de adiantamento",
         .NotFound = kNotFound,
         .Deleted = "Devolução de adiantamento excluído.",
         .Check =
             [&](THorseRequest& R, IConnection& c, int id) {
                 stored = StoredRefund(c, id, ContextOf(R));
                 TReturnError errors;
                 // A refund that was not found adds no month error here; the ownership step then
                 // reports it as missing.
                 if (stored)
                     TDocumentFlow::ClosedMonthOfStored(c, TPostedDocuments::AdvanceRefund, {id},
                                                        errors, "danuData");
                 return errors;
             },
         .Own = [&](THorseRequest&, IConnection&, int) { return stored != nullptr; },
         .Rows =
             [&](THorseRequest& R, IConnection& c, int id) {
                 // The dereference relies on the ownership step having turned away a null refund.
                 // The links are read from the loaded record, so the refund's row can be deleted
                 // after the rows it points to.
                 RemoveChildren(*stored, c, R);
                 return TConDevolucaoAdiantamentoDAO(c).DeleteRecordById(id);
             }},
        Req, Res);
}

// Answers with the same sum the save checks against, so for a new refund the figure shown is the
// limit applied. For a change the save also adds the refund's stored value when the payment is the
// same, which this figure does not include.
void ListSaldoDisponivel(THorseRequest& Req, THorseResponse& Res) {
    const int empenho = TResourceHandler::IntParam(Req, "empNempenho", "empenho");
    const int pagamento = TResourceHandler::IntParam(Req, "pagNumero", "pagamento");
    const int liquidacao = TResourceHandler::IntParam(Req, "liqNumero", "liquidação");
    auto connection = TRegisterResource::RequestConnection(Req);
    // The method takes liquidation, payment, commitment, while the route lists liquidation,
    // commitment, payment. All three are integers, so a swap would compile and give another
    // document's balance.
    const double saldo = TConDevolucaoAdiantamentoDAO(*connection)
                             .saldoDisponivelCancelar(Req, liquidacao, pagamento, empenho);
    Res.Status(200).Send(
        TReturnDefault::getReturn(Req, true, TJson{{"saldodisponivel", saldo}}, ""));
}

// The refund's own row comes from the list query; the second function then fills in its annulments
// and bank postings on the same connection.
void ListDetalhe(THorseRequest& Req, THorseResponse& Res) {
    TDocumentFlow::AnswerDetail<TConDevolucaoAdiantamentosDetalhe>(
        Req, Res, kNaoLocalizada,
        [](IConnection& c, THorseRequest& R) {
            return TConDevolucaoAdiantamentoDAO(c).getConDevolucaoAdiantamento(R);
        },
        [](TConDevolucaoAdiantamentosDetalhe& d, IConnection& c, THorseRequest& R) {
            using TLiquidationFrame::ItemsOf;
            // The annulment is asked for by its ID together with its commitment and number, the
            // values the save stored on the refund; the two reads below do the same with their own
            // links.
            d.FempenhoAnulacao = ItemsOf(TConEmpenhoAnulacaoDAO(c).getConEmpenhoAnulacao(
                R, {{"id", N(d.Fid_empenho_anul)},
                    {"empNEmpenho", N(d.Femp_n_empenho)},
                    {"anuCodigo", N(d.Fanu_codigo)}}));
            d.FliquidacaoAnulacao = ItemsOf(TConLiquidacaoAnulacaoDAO(c).getConLiquidacaoAnulacao(
                R, {{"id", N(d.Fid_liquidacaoanul)},
                    {"empNEmpenho", N(d.Femp_n_empenho)},
                    {"liqNumero", N(d.Fliq_numero)},
                    {"lanuCodigo", N(d.Flanu_codigo)}}));
            d.FpagamentoAnulacao = ItemsOf(TConPagamentoAnulDAO(c).getConPagamentoAnul(
                R, {{"id", N(d.Fid_pagamentoanul)},
                    {"empNEmpenho", N(d.Femp_n_empenho)},
                    {"liqNumero", N(d.Fliq_numero)},
                    {"panuNumero", N(d.Fpanu_numero)}}));
            // The bank rows are read by a later area's reader, bound at start-up.
            d.Ffinanceiro = TPaymentLaterCalls::ListaFinanceiro(
                R,
                {{"idLvrdiario", N(d.Fid_lvrdiario)},
                 {"lvrLancRazao", N(d.Fdanu_lvr_razao_financeiro)}},
                c);
        });
}

}  // namespace ConDevolucaoAdiantamentoControllerDetail

// Binds each path to its handler and failure text. The two lists need no function of their own, as
// ListOf wraps a DAO method directly. POST and PUT share one handler, which tells them apart by
// the ID in the body.
void TConDevolucaoAdiantamentoController::Registry() {
    using namespace ConDevolucaoAdiantamentoControllerDetail;
    using TDao = TConDevolucaoAdiantamentoDAO;
    TDocumentFlow::TRoutes(TDocumentFlow::kPrefix + "devolucaoadiantamento/", kTag)
        .Add(TRouteMethod::Get, "", "doList", kListFailure,
             TPaymentSide::ListOf(&TDao::getConDevolucaoAdiantamento))
        .Add(TRouteMethod::Get, "detalhe/", "doListDetalhe",
             "Falha ao requisitar a devolução de adiantamento detalhada", ListDetalhe)
        .Add(TRouteMethod::Get, "pesquisa/", "doListPesquisa", kListFailure,
             TPaymentSide::ListOf(&TDao::getConDevolucaoAdiantamentoPesquisa))
        .Add(TRouteMethod::Get, "saldodisponivel/:liqNumero/:empNempenho/:pagNumero",
             "doListSaldoDisponivel", "Falha ao requisitar o valor disponivel para a devolução ",
             ListSaldoDisponivel)
        .Add(TRouteMethod::Post, "", "doInsertUpdate", kSaveFailure, InsertUpdate)
        .Add(TRouteMethod::Put, "", "doInsertUpdate", kSaveFailure, InsertUpdate)
        .Add(TRouteMethod::Delete, ":id", "doDeleteRecord",
             "Falha ao excluir a Devolução de adiantamento.", DeleteRecord);
}
