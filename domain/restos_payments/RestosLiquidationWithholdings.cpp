#include "domain/restos_payments/RestosLiquidationWithholdings.hpp"

#include <algorithm>
#include <memory>
#include <stdexcept>
#include <vector>

#include "domain/accounting/TreasuryCalls.hpp"
#include "domain/budget/ConExercicioDAO.hpp"
#include "domain/document_flow/AutomaticAnnulment.hpp"
#include "domain/document_flow/DocumentFlow.hpp"
#include "domain/document_flow/Reads.hpp"
#include "domain/payments/ConOpDAO.hpp"
#include "domain/registries/FonterecursosDAO.hpp"
#include "domain/restos/ConLiquidacaoRestos.hpp"
#include "domain/restos_payments/ConPagamentoRestosDAO.hpp"
#include "domain/restos_payments/ConPagamentoRestosFonteDAO.hpp"
#include "domain/restos_payments/ConPagamentoRestosLiquidacaoDAO.hpp"
#include "domain/restos_payments/RestosPaymentSave.hpp"
#include "domain/revenue/ConLancMovExtraReceitaController.hpp"
#include "domain/revenue/ConLancReceitaController.hpp"
#include "domain/revenue/LiquidationWithholdings.hpp"
#include "server/core/KvDadosCompetencia.hpp"
#include "server/core/RequestContent.hpp"
#include "server/http/HorseRequest.hpp"

namespace RestosLiquidationWithholdingsDetail {

using namespace TWithholdingRules;
using TDocumentFlow::N;

// The payment order of a restos payment.
constexpr int kOpRestos = 2;
constexpr size_t kHistoricoBanco = 150;

// IPC_11 of the request's exercise (0 when the exercise has no row or no value): whether the
// extra-budget withholdings take the liquidation's own funding source.
int Ipc11(const TRequestContent& ASnapshot, IConnection& AConnection) {
    TKvDadosCompetencia dados = ContextOf(ASnapshot);
    TRequestContent snapshot = ASnapshot;
    const auto year = TDocumentFlow::First(
        TConExercicioDAO(AConnection).getConExercicio(snapshot, {{"exeAno", N(dados.exercicio)}}));
    return year && year->Fipc_11 != kNullInt ? year->Fipc_11 : 0;
}

// A withholding saved through its area's saver ASave, without its bank rows (they follow), and
// taken back as stored, with them; a refusal refuses the liquidation with the saver's messages.
template <class TDetail, class TSave>
void SaveWithholding(std::shared_ptr<TDetail>& AItem, TSave ASave) {
    const auto rows = Given(AItem->FreceitaFinanceiro);
    TJson body = AItem->Marshal();
    body.erase("receitaFinanceiro");
    if (const TReturnError saved = ASave(body); !saved.status)
        throw std::runtime_error(saved.error());
    AItem = TDetail::FromJson(body);
    AItem->FreceitaFinanceiro = rows;
}

}  // namespace RestosLiquidationWithholdingsDetail

void TRestosLiquidationWithholdings::GeraRetencoes(TConLiquidacaoRestosDetalhe& AModel,
                                                   THorseRequest& Req, TRequestContent& ASnapshot,
                                                   IConnection& AConnection) {
    using namespace RestosLiquidationWithholdingsDetail;
    auto extras = Given(AModel.Freceita_extra);
    auto entries = Given(AModel.Freceita_orcamentaria);
    if (extras.empty() && entries.empty())
        return;
    const auto first = TPaymentFlow::FirstOf(AModel.FliquidacaoRestosFonte);
    const int desdobramento =
        first && first->Fdesdobramento != kNullInt ? first->Fdesdobramento : 0;
    const int ipc11 = Ipc11(ASnapshot, AConnection);
    std::shared_ptr<TTboFonterecursos> fonteRetencao;
    if (!extras.empty())
        fonteRetencao = TDocumentFlow::First(
            TFonterecursosDAO(AConnection).getFonteRetencao(Req, kUsoRetencao));

    // 1. The retention payment of the whole withheld amount, next of the commitment's negative
    // series (the save numbers it; the negative number only chooses the series).
    auto pagamento = WithholdingPayment<TConPagamentoRestos>(AModel, extras, entries);
    pagamento.Femp_ano = AModel.Femp_ano;
    pagamento.Fpag_numero = -std::max(1, AModel.Fliq_numero);
    pagamento.Fvalor_anulacao = 0;
    pagamento.Fvalor_laudo_med = 0;
    TConPagamentoRestosDAO(AConnection)
        .AppendEditRecord(pagamento, TTipoAcaoGravar::tpPost, ASnapshot);
    AModel.FIdPagamentoRetencao = pagamento.Fid;
    AModel.FpagNumero = pagamento.Fpag_numero;
    AModel.FpagValorRetencao = pagamento.Fpag_valor;

    // 2. Its payment order; the database ties the payment to it.
    TConOp ordem;
    ordem.Fliq_numero = AModel.Fliq_numero;
    ordem.Fexe_ano = AModel.Fexe_ano;
    ordem.Fent_codigo = AModel.Fent_codigo;
    ordem.Femp_ano = AModel.Femp_ano;
    ordem.Femp_n_numero = AModel.Femp_n_empenho;
    ordem.Fpag_numero = AModel.FpagNumero;
    ordem.Fop_tipo = kOpRestos;
    TConOpDAO(AConnection).AppendEditRecord(ordem, TTipoAcaoGravar::tpPost, Req);

    // 3. The liquidation the payment pays, with the liquidation's last funding source.
    TConPagamentoRestosLiquidacao paga;
    TRestosPaymentSave::Keys(paga, pagamento);
    paga.Fliq_numero = AModel.Fliq_numero;
    paga.Fid_empenho = AModel.Fid_empenho;
    paga.Fliq_valor = AModel.FpagValorRetencao;
    paga.Fliq_valor_anulado = 0;
    if (const auto last = TPaymentFlow::LastOf(AModel.FliquidacaoRestosFonte))
        TAutomaticAnnulment::SourceCodes(paga, *last);
    TConPagamentoRestosLiquidacaoDAO(AConnection).AppendEditRecord(paga, TTipoAcaoGravar::tpPost);

    // What every withholding takes: always a new one (the body's id or number never names a
    // stored one), of the retention payment's journal links and order, the liquidation's keys.
    const auto tie = [&](auto& w) {
        w.Fid = kNullInt;
        w.Fold_lvr_razao = pagamento.Flvr_razao_financeiro;
        w.Fid_lvrdiario = pagamento.Fid_lvrdiario;
        w.Fop_numero = ordem.Fop_numero;
        w.Fliq_numero = AModel.Fliq_numero;
        w.Femp_n_empenho = AModel.Femp_n_empenho;
        w.Femp_ano = AModel.Femp_ano;
        w.Fexe_ano = AModel.Fexe_ano;
        w.Fent_codigo = AModel.Fent_codigo;
    };

    // 4. The extra-budget receipts, through the revenue area's withholding saver; their bank
    // rows follow in 5.
    for (auto& receipt : extras) {
        TConLancMovExtraReceitasDetalhe& r = *receipt;
        tie(r);
        r.Fmov_nlanc = 0;
        r.Fmov_mes = AModel.Fliq_mes;
        r.Fmov_dia = AModel.Fliq_dia;
        r.Fmov_data = AModel.Fliq_data;
        r.Fmov_valor_anulado = 0;
        r.Fmov_historico = AModel.Fliq_historico;
        r.Fmov_tipo = "C";
        Classify(r, AModel, desdobramento, ipc11, fonteRetencao.get(), r.Fexe_ano);
        SaveWithholding(receipt, [&](TJson& body) {
            TRequestContent snapshot(&Req);
            return TConLancMovExtraReceitaController::doSave(snapshot, body, AConnection);
        });
    }

    // 5. The bank rows of the receipts: the credits take the receipt's source classification,
    // every row the receipt's date, value, history and links.
    for (const auto& receipt : extras)
        WriteReceiptRows(
            *receipt, kHistoricoBanco,
            [&](TConCcLancamentos& b) {
                // A credit is classified as its receipt is, by the receipt's exercise.
                Classify(b, AModel, desdobramento, ipc11, fonteRetencao.get(), receipt->Fexe_ano);
            },
            [&](TConCcLancamentos& b) {
                b.Fid = kNullInt;
                TRequestContent snapshot(&Req);
                TTreasuryCalls::GravaLancamento(b, TTipoAcaoGravar::tpPost, snapshot, AConnection);
            });

    // 6. The budget revenue entries, through the revenue area's withholding saver; their bank
    // rows are the body's and follow in 7.
    for (auto& entry : entries) {
        TConLancReceitasDetalhe& e = *entry;
        tie(e);
        e.Frec_nlanc = 0;
        e.Frateio_fonte = 0;
        e.Fmes_mes = AModel.Fliq_mes;
        e.Frec_dia = AModel.Fliq_dia;
        e.Frec_data = AModel.Fliq_data;
        e.Frec_valor_anulado = 0;
        e.Frec_historico = AModel.Fliq_historico;
        e.Frec_tipo = "C";
        SaveWithholding(entry, [&](TJson& body) {
            return TConlancReceitaController::doSave(ASnapshot, body, AConnection);
        });
    }

    // 7. The bank rows of the entries: their date, value, operation and source as received.
    for (const auto& entry : entries) {
        const TConLancReceita& e = *entry;
        for (const auto& row : Given(entry->FreceitaFinanceiro)) {
            TConCcLancamentos& b = *row;
            b.Fid = kNullInt;
            Tie(b, e.Flvr_razao_financeiro, e.Fid_lvrdiario, e.Fent_codigo, e.Fexe_ano, e.Frec_data,
                e.Frec_dia, e.Fmes_mes);
            b.Fccl_historico =
                FirstChars("Rec. Orçamentária - " + e.Fdescricao + " - Lanc.nº " + N(e.Frec_nlanc),
                           kHistoricoBanco);
            TRequestContent snapshot(&Req);
            TTreasuryCalls::GravaLancamento(b, TTipoAcaoGravar::tpPost, snapshot, AConnection);
        }
    }

    // 8. The payment's bank debits: what the withholdings put into their accounts, it takes out.
    WritePaymentDebits(
        extras, entries, pagamento.Flvr_razao_financeiro, pagamento.Fid_lvrdiario,
        AModel.Fent_codigo, AModel.Fexe_ano, pagamento.Fpag_data, pagamento.Fpag_dia,
        pagamento.Fpag_mes,
        FirstChars("Pag. Restos nº " + N(AModel.Femp_n_empenho) + "/" + N(AModel.Femp_ano) +
                       " - retenção - OP nº " + N(ordem.Fop_numero),
                   kHistoricoBanco),
        [&](TConCcLancamentos& b) {
            TRequestContent snapshot(&Req);
            TTreasuryCalls::GravaLancamento(b, TTipoAcaoGravar::tpPost, snapshot, AConnection);
        });

    // 9. The payment's source rows: the extra-budget withholdings first, then the budget ones;
    // the save numbers their SEQ within the payment.
    TConPagamentoRestosFonteDAO fontes(AConnection);
    const auto source = [&](const auto& w, const char* ATipo, int ACodReduzido, int ATce,
                            double AValor) {
        auto f = PaymentSource<TConPagamentoRestosFonte>(
            w, AModel.FpagNumero, AModel.FIdPagamentoRetencao, ATipo, ACodReduzido, ATce, AValor);
        f.Femp_ano = w.Femp_ano;
        f.Fid = kNullInt;
        f.Fcoc_codigo = kNullInt;
        fontes.AppendEditRecord(f, TTipoAcaoGravar::tpPost);
    };
    for (const auto& r : extras) source(*r, "E", kNullInt, r->Ftce_codigo, r->Fmov_valor);
    for (const auto& e : entries) source(*e, "O", e->Freo_codigo, kNullInt, e->Frec_valor);

    // The answer and the book queue read the withholdings as stored.
    AModel.Freceita_extra = extras;
    AModel.Freceita_orcamentaria = entries;
}

void TRestosLiquidationWithholdings::ExcluiRetencoes(const TConLiquidacaoRestos& ALiquidacao,
                                                     TRequestContent&, IConnection& AConnection) {
    using namespace RestosLiquidationWithholdingsDetail;
    const int liq = ALiquidacao.Fliq_numero;
    const int emp = ALiquidacao.Femp_n_empenho;
    const int ent = ALiquidacao.Fent_codigo;
    const int exe = ALiquidacao.Fexe_ano;
    const int ano = ALiquidacao.Femp_ano;
    DeleteEntries(AConnection, liq, emp, ent, exe, ano);

    // The retention payments that pay this liquidation go with their source rows, their
    // liquidation rows and their payment orders, which would otherwise stay behind.
    const auto stored = TDocumentFlow::Opened(
        AConnection,
        "SELECT DISTINCT P.ID, P.PAG_NUMERO FROM CON_PAGAMENTO_RESTOS P"
        " JOIN CON_PAGAMENTO_RESTOS_LIQUIDACAO L ON (L.PAG_NUMERO = P.PAG_NUMERO"
        " AND L.EMP_N_EMPENHO = P.EMP_N_EMPENHO AND L.EMP_ANO = P.EMP_ANO"
        " AND L.EXE_ANO = P.EXE_ANO AND L.ENT_CODIGO = P.ENT_CODIGO)"
        " WHERE P.PAG_NUMERO <= 0 AND P.EMP_N_EMPENHO = :EMP AND P.EMP_ANO = :ANO"
        " AND P.EXE_ANO = :EXE AND P.ENT_CODIGO = :ENT AND L.LIQ_NUMERO = :LIQ",
        {{"EMP", emp}, {"ANO", ano}, {"EXE", exe}, {"ENT", ent}, {"LIQ", liq}});
    const std::vector<TPaymentKey> pagamentos = PaymentKeys(*stored);
    TConPagamentoRestosFonteDAO fontes(AConnection);
    for (const TPaymentKey& pagamento : pagamentos) {
        // Its bank debits, tied to its journal entry.
        AConnection.ExecuteSql(
            "DELETE FROM CON_CC_LANCAMENTOS CC WHERE CC.CCL_OPERACAO = 'DB' AND EXISTS (SELECT 1"
            " FROM CON_PAGAMENTO_RESTOS P WHERE P.ID = ? AND P.ID_LVRDIARIO = CC.ID_LVRDIARIO)",
            {TFieldValue(pagamento.Id)});
        fontes.DeleteRecordByIdMaster(pagamento.Id);
    }
    TConPagamentoRestosDAO(AConnection).DeleteRecordByLiquidacao(emp, ent, exe, ano, liq);
    TConPagamentoRestosLiquidacaoDAO pagas(AConnection);
    for (const TPaymentKey& pagamento : pagamentos) pagas.DeleteRecordByIdMaster(pagamento.Id);
    DeleteOrders(AConnection, kOpRestos, pagamentos, liq, emp, ent, exe, ano);
}
