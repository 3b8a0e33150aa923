#include <memory>
#include "domain/restos_payments/ConPagamentoRestosValidacao.hpp"
#include <stdexcept>
#include <string>
#include <vector>

#include "domain/document_flow/AutomaticAnnulment.hpp"
#include "domain/document_flow/DocumentFlow.hpp"
#include "domain/document_flow/LiquidationFrame.hpp"
#include "domain/document_flow/PaymentAnnulment.hpp"
#include "domain/document_flow/PaymentFlow.hpp"
#include "domain/document_flow/PaymentRows.hpp"
#include "domain/document_flow/PaymentRules.hpp"
#include "domain/document_flow/Reads.hpp"
#include "domain/restos/ConLiquidacaoResAnulFonteDAO.hpp"
#include "domain/restos/ConLiquidacaoRestosAnulDAO.hpp"
#include "domain/restos/ConLiquidacaoRestosDAO.hpp"
#include "domain/restos/ConLiquidacaoRestosFonteDAO.hpp"
#include "domain/restos_payments/ConPagamentoRestosController.hpp"
#include "domain/restos_payments/ConPagamentoRestosDAO.hpp"
#include "domain/restos_payments/ConPagamentoRestosFonte.hpp"
#include "domain/restos_payments/ConPagamentoRestosFonteDAO.hpp"
#include "domain/restos_payments/ConPagamentoRestosLiquidacaoDAO.hpp"
#include "domain/restos_payments/RestosPaymentSave.hpp"
#include "domain/revenue/LiquidationWithholdings.hpp"
#include "framework/Ascii.hpp"
#include "framework/DateTime.hpp"
#include "framework/ReturnDefault.hpp"
#include "server/core/KvDadosCompetencia.hpp"
#include "server/core/RegisterResource.hpp"
#include "server/core/RequestContent.hpp"
#include "server/core/ResourceHandler.hpp"
#include "server/http/HorseRequest.hpp"
#include "server/http/HorseResponse.hpp"

// The annulment of a restos payment: written into the payment row, its source and liquidation
// rows, the bank credits of its paying sources (for a retention payment, of its bank debits),
// tied to the row's ID_LVRDIARIO_ANUL, and, for a retention payment, automatic annulments ("P")
// of the liquidations it paid; its removal clears all of that again. Each runs in one
// transaction with its book-queue rows. The save is a declaration of the document frame
// (TDocumentFlow::Save).
namespace ConPagamentoRestosAnulacaoDetail {

const std::string kNaoEncontrada = "Anulação de Pagamento de Restos não encontrada.";
// Posting codes: the annulment, its budget and extra-budget withholdings' annulments and the
// automatic annulments of restos liquidations.
constexpr int kTabelaAnulacao = 28;
constexpr int kTabelaReceitaAnulacao = 9;
constexpr int kTabelaReceitaExtraAnulacao = 29;
constexpr int kTabelaAnulacaoLiquidacao = 34;
constexpr size_t kMotivo = 500;

using namespace TRestosPaymentSave;
using TDocumentFlow::N;
using TPaymentAnnulment::Withholding;

int DayOf(const std::string& ADate) {
    const auto date = TryStrToDate(TAscii::Trim(ADate));
    return date ? date->Decode().Day : kNullInt;
}

// The book-queue row (code 34) of the automatic annulment ALanuCodigo of the restos
// liquidation ALiqNumero that the annulment of p writes or drops, under p's date and entity.
void QueueLiquidation(const TConPagamentoRestos& p, int ALiqNumero, int ALanuCodigo,
                      IConnection& AConnection, const TKvDadosCompetencia& ADados,
                      TRequestContent& ASnapshot) {
    TPaymentAnnulment::Queue(AConnection, ADados, ASnapshot,
                             TPaymentRules::MonthYearOf(p.Fdata_anulacao, false).Month,
                             p.Fdata_anulacao, kTabelaAnulacaoLiquidacao,
                             {.Chaves = {{TBookColumn::EmpNEmpenho, p.Femp_n_empenho},
                                         {TBookColumn::LiqNumero, ALiqNumero},
                                         {TBookColumn::EmpAno, p.Femp_ano},
                                         {TBookColumn::LanuCodigo, ALanuCodigo}}},
                             p.Fent_codigo);
}

// The posting (code 28) of the annulment of m, written or removed.
TDocumentFlow::TBook AnnulmentBook(const TConPagamentoRestos& m) {
    return {.Data = m.Fdata_anulacao,
            .Documento = {.Chaves = {{TBookColumn::EmpNEmpenho, m.Femp_n_empenho},
                                     {TBookColumn::PagNumero, m.Fpag_numero}}},
            .Valor = m.Fpag_valor,
            .Entidade = m.Fent_codigo,
            .Lancamento = m.Fnclvr_lcto};
}

// The stored payment's keys and value over the body's: the annulment writes only the rows of
// the payment it names, and is bounded by what was paid.
void TakeStored(TConPagamentoRestosDetalhe& m, const TConPagamentoRestos& AStored) {
    m.Fid_empenho = AStored.Fid_empenho;
    m.Femp_n_empenho = AStored.Femp_n_empenho;
    m.Femp_ano = AStored.Femp_ano;
    m.Fexe_ano = AStored.Fexe_ano;
    m.Fent_codigo = AStored.Fent_codigo;
    m.Fpag_numero = AStored.Fpag_numero;
    m.Fpag_valor = AStored.Fpag_valor;
    m.Fnclvr_lcto = AStored.Fnclvr_lcto;
}

// The automatic annulments the annulment of retention payment p wrote go, each liquidation
// queued under code 34 to be posted again.
void DropAutomatic(const TConPagamentoRestos& p, IConnection& c, const TKvDadosCompetencia& dados,
                   TRequestContent& snapshot) {
    for (const auto& [liquidacao, lanuCodigo] :
         TConPagamentoRestosDAO(c).ExcluiAnulacoesAutomaticas(p))
        QueueLiquidation(p, liquidacao, lanuCodigo, c, dados, snapshot);
}

// One automatic annulment ("P") of each liquidation a retention payment paid, with its source
// row, each queued under code 34.
void AnnulLiquidations(TConPagamentoRestosDetalhe& m, IConnection& AConnection,
                       THorseRequest& Req) {
    const TKvDadosCompetencia dados = ContextOf(Req);
    TRequestContent snapshot(&Req);
    for (const auto& row : m.FpagamentoLiquidacao) {
        if (!row)
            continue;
        // The restos liquidation paid, of the payment's commitment.
        const auto liquidacao = TDocumentFlow::First(
            TConLiquidacaoRestosDAO(AConnection)
                .getConLiquidacaoRestos(Req, {{"liqNumero", N(row->Fliq_numero)},
                                              {"empNEmpenho", N(m.Femp_n_empenho)},
                                              {"empAno", N(m.Femp_ano)},
                                              {"idEmpenho", N(m.Fid_empenho)}}));
        if (!liquidacao || liquidacao->Fid == kNullInt)
            throw std::runtime_error("Liquidação de restos " + N(row->Fliq_numero) +
                                     " não localizada.");
        TConLiquidacaoRestosAnul anulacao;
        TAutomaticAnnulment::ForPayment(anulacao, m, row->Fliq_numero, liquidacao->Fid,
                                        row->Fliq_valor_anulado, DayOf(m.Fdata_anulacao),
                                        TPaymentFlow::FirstChars(m.Fobs_cancelamento, kMotivo));
        TConLiquidacaoRestosAnulDAO(AConnection)
            .AppendEditRecord(anulacao, TTipoAcaoGravar::tpPost, snapshot);

        const auto f = TDocumentFlow::First(
            TConLiquidacaoRestosFonteDAO(AConnection)
                .getConLiquidacaoRestosFontes(Req, {{"idLiquidacao", N(liquidacao->Fid)}}));
        if (!f)
            throw std::runtime_error("Fonte da liquidação de restos " + N(row->Fliq_numero) +
                                     " não localizada.");
        TConLiquidacaoResAnulFonte fonte;
        TAutomaticAnnulment::SourceCodes(fonte, *f);
        TAutomaticAnnulment::UnderAnnulment(fonte, anulacao);
        fonte.Fvalor_anulacao = row->Fliq_valor_anulado;
        TConLiquidacaoResAnulFonteDAO(AConnection).AppendEditRecord(fonte, TTipoAcaoGravar::tpPost);

        QueueLiquidation(m, row->Fliq_numero, anulacao.Flanu_codigo, AConnection, dados, snapshot);
    }
}

// The annulment is of a stored payment of the request's entity and exercise: its keys and
// value are the stored ones, then its rules and the consignments retained on it that an
// extra-budget payment still holds (found through the payment's order).
void Validate(TConPagamentoRestosDetalhe& m, TReturnError& errors, TDocumentFlow::TRun& run) {
    TConPagamentoRestosDAO dao(run.Connection);
    const auto stored = m.Fid > 0 ? dao.getStoredPayment(run.Req, m.Fid) : nullptr;
    if (!stored) {
        errors = TReturnError::New();
        errors.add(&m, "id", "Pagamento de Restos não encontrado.");
        errors.status = false;
        return;
    }
    TakeStored(m, *stored);
    errors = TConPagamentoRestosValidacao::validaAnulacaoPagamentoRestos(m, run.Connection,
                                                                          run.Action, run.Req);
    int movimento = kNullInt;
    std::string conta;
    if (dao.ConsignacaoVinculada(run.Req, m.Fid, movimento, conta)) {
        errors.add(TPaymentFlow::FirstOf(m.FfontePagamento).get(), "tce_codigo",
                   TPaymentAnnulment::LinkedConsignment(conta, movimento));
        errors.status = false;
    }
}

// The bank rows of the annulment of payment AId carry its journal link ID_LVRDIARIO_ANUL: they
// go with a change (written again) and with the delete.
void DeleteBankRows(IConnection& AConnection, int AId) {
    AConnection.ExecuteSql(
        "DELETE FROM CON_CC_LANCAMENTOS WHERE ID_LVRDIARIO = (SELECT P.ID_LVRDIARIO_ANUL"
        " FROM CON_PAGAMENTO_RESTOS P WHERE P.ID = ?)",
        {TFieldValue(AId)});
}

// Holds, after what the payment paid, the bank accounts its annulment credits or takes its
// credits back from, in code order, as every save that moves an account's balance takes them:
// the accounts of its paying source rows, of its bank debits (a retention payment's credits go
// back on those) and of the credits its annulment wrote.
void HoldCreditedAccounts(IConnection& AConnection, int AId) {
    auto rows = AConnection.GetDataSet(
        "SELECT F.COC_CODIGO FROM CON_PAGAMENTO_RESTOS_FONTE F"
        " WHERE F.ID_PAGAMENTO = :ID AND F.TIPO = 'F' AND F.COC_CODIGO IS NOT NULL"
        " UNION SELECT CC.COC_CODIGO FROM CON_CC_LANCAMENTOS CC JOIN CON_PAGAMENTO_RESTOS P"
        " ON (CC.ID_LVRDIARIO IN (P.ID_LVRDIARIO, P.ID_LVRDIARIO_ANUL)"
        " AND P.EXE_ANO = CC.EXE_ANO AND P.ENT_CODIGO = CC.ENT_CODIGO)"
        " WHERE P.ID = :ID AND CC.COC_CODIGO IS NOT NULL",
        false);
    rows->addParameter("ID", AId);
    rows->open();
    std::vector<int> accounts;
    for (TClientDataSet& r = rows->DataSet(); !r.Eof(); r.Next())
        accounts.push_back(static_cast<int>(r.ValueByName("COC_CODIGO").AsInteger()));
    TBalanceLock::HoldEach(AConnection, TBalanceOwners::BankAccount, std::move(accounts));
}

// A bank row's integer column, kNullInt when null.
int Whole(const TFieldValue& AValue) {
    return AValue.IsNull() ? kNullInt : static_cast<int>(AValue.AsInteger());
}

// The bank credits of a retention payment's annulment: its source rows name no account, but
// the payment took out of the withholdings' accounts what they put in (its "DB" rows, tied to
// its journal link). Each debit is given back on its account and source, in its share of what
// the annulment annuls of the payment's source rows (the whole debit when all is annulled).
void WriteWithholdingCredits(const TConPagamentoRestosDetalhe& m,
                             const TPaymentAnnulment::TBankTie& ATie, TDocumentFlow::TRun& run) {
    IConnection& c = run.Connection;
    const auto annulled = TDocumentFlow::FirstRow(
        c,
        "SELECT COALESCE(SUM(F.ANULADO), 0) AS ANULADO FROM CON_PAGAMENTO_RESTOS_FONTE F"
        " WHERE F.ID_PAGAMENTO = :ID",
        {{"ID", m.Fid}});
    const double value = annulled ? annulled->DataSet().ValueByName("ANULADO").AsFloat() : 0;
    auto rows = c.GetDataSet(
        "SELECT CC.COC_CODIGO, CC.CCL_VALOR, CC.FONTE_IDUSO, CC.FONTE_RECURSOS,"
        " CC.DESDOBRAMENTO_FONTE, CC.DRGRP_CODIGO, CC.DRESP_CODIGO, CC.DESTREC_CODIGO"
        " FROM CON_CC_LANCAMENTOS CC JOIN CON_PAGAMENTO_RESTOS P"
        " ON (P.ID_LVRDIARIO = CC.ID_LVRDIARIO AND P.EXE_ANO = CC.EXE_ANO"
        " AND P.ENT_CODIGO = CC.ENT_CODIGO)"
        " WHERE P.ID = :ID AND CC.CCL_OPERACAO = 'DB' ORDER BY CC.ID",
        false);
    rows->addParameter("ID", m.Fid);
    rows->open();
    std::vector<std::shared_ptr<TConCcLancamentos>> debits;
    for (TClientDataSet& r = rows->DataSet(); !r.Eof(); r.Next()) {
        auto b = std::make_shared<TConCcLancamentos>();
        b->Fccl_operacao = "DB";
        b->Fcoc_codigo = Whole(r.ValueByName("COC_CODIGO"));
        b->Fccl_valor = r.ValueByName("CCL_VALOR").AsFloat();
        b->Ffonte_iduso = Whole(r.ValueByName("FONTE_IDUSO"));
        b->Ffonte_recursos = Whole(r.ValueByName("FONTE_RECURSOS"));
        b->Fdesdobramento_fonte = Whole(r.ValueByName("DESDOBRAMENTO_FONTE"));
        b->Fdrgrp_codigo = Whole(r.ValueByName("DRGRP_CODIGO"));
        b->Fdresp_codigo = Whole(r.ValueByName("DRESP_CODIGO"));
        b->Fdestrec_codigo = r.ValueByName("DESTREC_CODIGO").AsString();
        debits.push_back(b);
    }
    // Shared by the debits' values: all of each when the annulment annuls all.
    const std::vector<double> amounts = TWithholdingRules::BankAmounts(debits, value);
    for (size_t i = 0; i < debits.size(); ++i) {
        const TConCcLancamentos& b = *debits[i];
        TConPagamentoRestosFonte fonte;
        fonte.Fcoc_codigo = b.Fcoc_codigo;
        fonte.Fiduso = b.Ffonte_iduso;
        fonte.Ffonte = b.Ffonte_recursos;
        fonte.Fdesdobramento = b.Fdesdobramento_fonte;
        fonte.Fdrgrp_codigo = b.Fdrgrp_codigo;
        fonte.Fdresp_codigo = b.Fdresp_codigo;
        fonte.Fdestrec_codigo = b.Fdestrec_codigo;
        TPaymentAnnulment::CreditBack(fonte, amounts[i], ATie, run.Snapshot, c);
    }
}

// The money the annulment gives back to the accounts its stored paying source rows ("F") name,
// as bank credits of what each row annuls, or for a retention payment to the accounts it took
// its withholdings out of (WriteWithholdingCredits), tied to the annulment's journal link
// (given to the payment row on its first annulment).
void WriteBankRows(const TConPagamentoRestosDetalhe& m, TDocumentFlow::TRun& run) {
    IConnection& c = run.Connection;
    DeleteBankRows(c, m.Fid);
    c.ExecuteSql(
        "UPDATE CON_PAGAMENTO_RESTOS SET ID_LVRDIARIO_ANUL = COALESCE(ID_LVRDIARIO_ANUL,"
        " GEN_ID(GEN_CON_NOTAS_LANC_PCASP_LVR, 1)) WHERE ID = ?",
        {TFieldValue(m.Fid)});
    const auto links = TDocumentFlow::FirstRow(
        c, "SELECT ID_LVRDIARIO_ANUL, LVR_RAZAO_FIN_ANU FROM CON_PAGAMENTO_RESTOS WHERE ID = :ID",
        {{"ID", m.Fid}});
    if (!links)
        return;
    const std::string data = TAscii::Trim(m.Fdata_anulacao);
    const TPaymentAnnulment::TBankTie tie{
        .ExeAno = m.Fexe_ano,
        .EntCodigo = m.Fent_codigo,
        .Usuario = run.Dados.idusuario,
        .Lvr = Whole(links->DataSet().ValueByName("LVR_RAZAO_FIN_ANU")),
        .IdLvrdiario = Whole(links->DataSet().ValueByName("ID_LVRDIARIO_ANUL")),
        .Data = data,
        .Dia = DayOf(data),
        .Mes = TPaymentRules::MonthYearOf(data, false).Month,
        .Historico =
            "Anul. Pag. Restos Empenho nº " + N(m.Femp_n_empenho) + "/" + N(m.Femp_ano) +
            (Withholding(m) ? std::string(" - retenção") : " - parc. nº " + N(m.Fpag_numero))};
    if (Withholding(m))
        return WriteWithholdingCredits(m, tie, run);
    auto rows = c.GetDataSet(
        "SELECT F.COC_CODIGO, F.IDUSO, F.FONTE, F.DESDOBRAMENTO, F.DRGRP_CODIGO,"
        " F.DRESP_CODIGO, F.DESTREC_CODIGO, F.ANULADO FROM CON_PAGAMENTO_RESTOS_FONTE F"
        " WHERE F.ID_PAGAMENTO = :ID AND F.TIPO = 'F' AND F.ANULADO > 0 ORDER BY F.ID",
        false);
    rows->addParameter("ID", m.Fid);
    rows->open();
    for (TClientDataSet& r = rows->DataSet(); !r.Eof(); r.Next()) {
        TConPagamentoRestosFonte fonte;
        fonte.Fcoc_codigo = Whole(r.ValueByName("COC_CODIGO"));
        fonte.Fiduso = Whole(r.ValueByName("IDUSO"));
        fonte.Ffonte = Whole(r.ValueByName("FONTE"));
        fonte.Fdesdobramento = Whole(r.ValueByName("DESDOBRAMENTO"));
        fonte.Fdrgrp_codigo = Whole(r.ValueByName("DRGRP_CODIGO"));
        fonte.Fdresp_codigo = Whole(r.ValueByName("DRESP_CODIGO"));
        fonte.Fdestrec_codigo = r.ValueByName("DESTREC_CODIGO").AsString();
        TPaymentAnnulment::CreditBack(fonte, r.ValueByName("ANULADO").AsFloat(), tie, run.Snapshot,
                                      c);
    }
}

// The annulment into the payment row, its source and liquidation rows; for a retention payment
// the automatic annulments; the book-queue rows of its withholdings' annulments.
void Write(TConPagamentoRestosDetalhe& m, TDocumentFlow::TRun& run) {
    IConnection& c = run.Connection;
    TConPagamentoRestosDAO(c).AppendEditRecordAnul(m, run.Action, run.Snapshot);
    // The rows take the payment's keys.
    TConPagamentoRestosFonteDAO fontes(c);
    for (const auto& row : m.FfontePagamento)
        if (row) {
            TRestosPaymentSave::Keys(*row, m);
            fontes.AppendEditRecordAnul(*row, run.Action);
        }
    TConPagamentoRestosLiquidacaoDAO liquidacoes(c);
    for (const auto& row : m.FpagamentoLiquidacao)
        if (row) {
            TRestosPaymentSave::Keys(*row, m);
            row->Fid_empenho = m.Fid_empenho;
            liquidacoes.AppendEditRecordAnul(*row, run.Action);
        }
    WriteBankRows(m, run);
    if (Withholding(m)) {
        // A new annulment of a retention payment replaces the automatic annulments of the
        // one before: the liquidations it paid are annulled by what it annuls now.
        DropAutomatic(m, c, run.Dados, run.Snapshot);
        AnnulLiquidations(m, c, run.Req);
    }
    TPaymentFlow::QueueWithholdings(m, run.Dados.exercicio, run.Dados.entidade,
                                    kTabelaReceitaAnulacao, kTabelaReceitaExtraAnulacao, run);
}

// The annulment rewrites a stored payment: it is read, checked and annulled under its lock,
// and under those of the liquidations its annulment gives back to (their rows follow what was
// paid of them), in the save's transaction: an annulment that waited writes over the other
// one. Everything is posted in that transaction (code 28); a failure rolls it back.
const TDocumentFlow::TSave<TConPagamentoRestosDetalhe> kSave{
    .Tag = "TConPagamentoRestosController",
    .SaveFailure = "Não foi possível salvar o pagamento",
    .File = TLiquidationFrame::FileUnderRequest<TConPagamentoRestosDetalhe>,
    .Action = [](const TConPagamentoRestosDetalhe&) { return TTipoAcaoGravar::tpPut; },
    .Owner = &TBalanceOwners::RestosPayment,
    .Key = [](const TConPagamentoRestosDetalhe& m) -> std::vector<TFieldValue> {
        return {TFieldValue(m.Fid)};
    },
    .Hold =
        [](const TConPagamentoRestosDetalhe& m, TDocumentFlow::TRun& run) {
            HoldPaid(run.Connection, {}, StoredPaidKeys(run.Connection, m.Fid));
            HoldCreditedAccounts(run.Connection, m.Fid);
        },
    .Validate = Validate,
    .Write = Write,
    .BookTable = kTabelaAnulacao,
    .Book = AnnulmentBook,
    .Undo = [](TConPagamentoRestosDetalhe&, TDocumentFlow::TRun& run) { Rollback(run.Connection); },
};

}  // namespace ConPagamentoRestosAnulacaoDetail

void TConPagamentoRestosController::doInsertUpdateAnul(THorseRequest& Req, THorseResponse& Res) {
    TDocumentFlow::Save(ConPagamentoRestosAnulacaoDetail::kSave, Req, Res);
}

void TConPagamentoRestosController::doDeleteRecordAnul(THorseRequest& Req, THorseResponse& Res) {
    using namespace ConPagamentoRestosAnulacaoDetail;
    const TKvDadosCompetencia dados = ContextOf(Req);
    auto connection = TRegisterResource::RequestConnection(Req);
    IConnection& c = *connection;
    const int id = TResourceHandler::IntParam(Req, "id", "anulação de pagamento de restos");
    TConPagamentoRestosDAO dao(c);
    // What the annulment gave back to the liquidations is paid again: it is checked and taken
    // under the payment's lock and theirs, in the delete's transaction.
    TBalanceLock::StartHolding(c, TBalanceOwners::RestosPayment, {TFieldValue(id)});
    HoldPaid(c, {}, StoredPaidKeys(c, id));
    // Its credits leave their accounts: those are held too.
    HoldCreditedAccounts(c, id);
    // The checks come first, as for the payment's delete: an annulment that is not there has
    // no date in the exercise or month, and is refused with those entries.
    const TReturnError errors = dao.ValidaExclusaoAnul(Req, id);
    if (!errors.status) {
        Rollback(c);
        return TResourceHandler::AnswerValidation(Res, errors);
    }
    // Only an annulled payment of the request's entity and exercise has an annulment to remove.
    const auto stored = dao.getStoredPayment(Req, id);
    if (!stored || TAscii::Trim(stored->Fdata_anulacao).empty()) {
        Rollback(c);
        return TResourceHandler::AnswerError(Res, kNaoEncontrada, 200);
    }
    const TConPagamentoRestos& p = *stored;
    TRequestContent snapshot(&Req);
    try {
        TResourceHandler::InOpenTransaction(c, [&] {
            if (Withholding(p))
                DropAutomatic(p, c, dados, snapshot);
            DeleteBankRows(c, id);
            if (!dao.DeleteRecordByIdAnul(Req, id))
                throw std::runtime_error(kNaoEncontrada);
            dao.LimpaValoresAnulados(id);
            TDocumentFlow::PostBook(kTabelaAnulacao, AnnulmentBook(p), snapshot, c, dados);
        });
    } catch (const std::exception&) {
        Rollback(c);
        throw;
    }
    Res.Status(200).Send(
        TReturnDefault::getReturn(true, "Anulação de Pagamento de Restos excluída.", ""));
}
