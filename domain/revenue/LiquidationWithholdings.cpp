/*
 * Stores, lists and deletes the withholdings of a liquidation together with the automatic payment
 * that settles them. GeraRetencoes parses the withholdings from the body into a TRetencoes, which
 * then travels through steps that save the payment, its order, the receipts and entries, their
 * bank rows, the payment's sources and its bank debits. The steps depend on each other's results,
 * such as numbers and journal links, so their order matters. ExcluiRetencoes removes the same set,
 * and the helpers in TWithholdingRules hold the rules for single rows and deletes.
 */
#include "domain/revenue/LiquidationWithholdings.hpp"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "domain/accounting/TreasuryCalls.hpp"
#include "domain/budget/TboReceitaDAO.hpp"
#include "domain/budget/TboReceitaFonteDAO.hpp"
#include "domain/commitments/CommitmentColumns.hpp"
#include "domain/document_flow/DocumentFlow.hpp"
#include "domain/document_flow/Reads.hpp"
#include "domain/liquidation/ConLiquidacao.hpp"
#include "domain/payments/ConOpDAO.hpp"
#include "domain/payments/ConPagamentoDAO.hpp"
#include "domain/payments/ConPagamentoFonteDAO.hpp"
#include "domain/revenue/ConLancMovExtraReceitaDAO.hpp"
#include "domain/revenue/ConLancReceitaDAO.hpp"
#include "framework/Charset.hpp"
#include "framework/ClientData.hpp"
#include "framework/TextHelpers.hpp"
#include "server/core/RequestContent.hpp"
#include "server/http/HorseRequest.hpp"

// The withholdings of the body, as the records of their own data access, and the withholding
// funding source of the exercise (read once).
struct TLiquidationWithholdings::TRetencoes {
    // Both lists keep the order of the body's arrays, because GeraRetencoes writes the stored
    // records back by index.
    std::vector<std::shared_ptr<TConLancMovExtraReceitasDetalhe>> Extra;
    std::vector<std::shared_ptr<TConLancReceitasDetalhe>> Orcamentaria;
    // Stays null when there are no extra-budget withholdings or the exercise has no such source;
    // the steps pass it on as a plain pointer that may be null.
    std::shared_ptr<TTboFonterecursos> FonteRetencao;
    // The automatic payment as stored: its ledger links, date and payment order.
    TConPagamento Pagamento;
    // Filled by geraOrdemPagamento and used in the text of the payment's bank debits.
    int OpNumero = kNullInt;
};

namespace LiquidationWithholdingsDetail {

using namespace TWithholdingRules;

// A limit in characters, not bytes, as FirstChars counts it.
constexpr size_t kHistorico = 500;

using TDocumentFlow::N;

// A withholding without a positive ID is inserted; one that already has an ID is changed.
TTipoAcaoGravar ActionOf(int AId) {
    return AId <= 0 ? TTipoAcaoGravar::tpPost : TTipoAcaoGravar::tpPut;
}

// The value of a receipt over its bank rows of one operation (BankAmounts).
std::vector<double> Shares(double AValue, const std::vector<double>& AWeights) {
    // Splits in whole cents by weight. For 100.00 over weights 1, 1 and 1, the total is 10000 and
    // each weight 100 of 300, so the first two rows get 3333 cents and the last 3334.
    const size_t count = AWeights.size();
    std::vector<double> shares(count, AValue);
    // With a single row there is nothing to split: it takes the full value, whatever weight it
    // came with.
    if (count < 2)
        return shares;
    const int64_t total = std::llround(AValue * 100);
    std::vector<int64_t> weights(count, 0);
    int64_t sum = 0;
    for (size_t i = 0; i < count; ++i) {
        // A negative weight counts as zero, so no row's weight can push the others above the
        // total.
        weights[i] = std::max<int64_t>(0, std::llround(AWeights[i] * 100));
        sum += weights[i];
    }
    // When no row carries a usable weight the value is split evenly; this also avoids a division
    // by zero below.
    if (sum == 0) {
        std::fill(weights.begin(), weights.end(), 1);
        sum = static_cast<int64_t>(count);
    }
    int64_t given = 0;
    for (size_t i = 0; i + 1 < count; ++i) {
        // The product of two amounts in cents can exceed 64 bits, so it is formed in 128 bits. The
        // division drops the fraction of a cent, which the last row picks up.
        const int64_t cents = static_cast<int64_t>(
            static_cast<__int128>(total) * weights[i] / sum);
        shares[i] = static_cast<double>(cents) / 100;
        given += cents;
    }
    // The last row takes what the others left, so the shares add up to the value to the cent.
    shares[count - 1] = static_cast<double>(total - given) / 100;
    return shares;
}

}  // namespace LiquidationWithholdingsDetail

// Nothing is written when the body has no withholdings. Otherwise the lists of AModel end up
// holding the records as saved, and its FIdPagamentoRetencao and FpagNumero those of the automatic
// payment.
void TLiquidationWithholdings::GeraRetencoes(TConLiquidacaoDetalhe& AModel, int ADesdobramento,
                                             int AIpc11, THorseRequest& Req,
                                             TRequestContent& ASnapshot,
                                             IConnection& AConnection) {
    using namespace LiquidationWithholdingsDetail;
    TRetencoes retencoes;
    for (const TJson& receipt : AModel.Freceita_extra)
        retencoes.Extra.push_back(TConLancMovExtraReceitasDetalhe::FromJson(receipt));
    for (const TJson& entry : AModel.Freceita_orcamentaria)
        retencoes.Orcamentaria.push_back(TConLancReceitasDetalhe::FromJson(entry));
    if (retencoes.Extra.empty() && retencoes.Orcamentaria.empty())
        return;
    // Only extra-budget receipts are classified with the withholding source, so a body with budget
    // entries alone skips this read.
    if (!retencoes.Extra.empty()) {
        const auto fontes = TFonterecursosDAO(AConnection).getFonteRetencao(Req, kUsoRetencao);
        if (fontes && !fontes->Items.empty())
            retencoes.FonteRetencao = fontes->Items.front();
    }
    // The payment goes first because the withholdings copy its journal links and the order needs
    // its number.
    geraPagamentoRetencao(AModel, retencoes, ASnapshot, AConnection);
    geraOrdemPagamento(AModel, retencoes, Req, AConnection);
    // Each receipt is saved before its bank rows, whose text quotes the receipt's number and whose
    // links come from the saved record.
    geraReceitaExtra(AModel, retencoes, ADesdobramento, AIpc11, ASnapshot, AConnection);
    geraLancamentosReceitaExtra(AModel, retencoes, ADesdobramento, AIpc11, ASnapshot,
                                AConnection);
    geraReceitaOrcamentaria(AModel, retencoes, ASnapshot, AConnection);
    geraLancamentosReceitaOrcamentaria(retencoes, ASnapshot, AConnection);
    // Comes after both kinds of withholding are saved, since each source row copies the
    // liquidation number those steps set.
    geraFontesPagamento(AModel, retencoes, AConnection);
    geraLancamentosPagamento(AModel, retencoes, ASnapshot, AConnection);
    // The answer and the book queue read the withholdings as stored.
    for (size_t i = 0; i < retencoes.Extra.size(); ++i)
        AModel.Freceita_extra[i] = retencoes.Extra[i]->Marshal();
    for (size_t i = 0; i < retencoes.Orcamentaria.size(); ++i)
        AModel.Freceita_orcamentaria[i] = retencoes.Orcamentaria[i]->Marshal();
}

// Saves one payment for all withholdings of the liquidation and passes its journal links on to
// each of them.
void TLiquidationWithholdings::geraPagamentoRetencao(TConLiquidacaoDetalhe& AModel,
                                                     TRetencoes& ARetencoes,
                                                     TRequestContent& ASnapshot,
                                                     IConnection& AConnection) {
    auto pagamento = TWithholdingRules::WithholdingPayment<TConPagamento>(AModel, ARetencoes.Extra,
                                                                          ARetencoes.Orcamentaria);
    pagamento.Fliq_numero = AModel.Fliq_numero;
    pagamento.Fid_liquidacao = AModel.Fid;
    // A negative number puts the payment in the commitment's series of withholding payments.
    pagamento.Fpag_numero = -AModel.Fliq_numero;
    TConPagamentoDAO(AConnection).AppendEditRecord(pagamento, TTipoAcaoGravar::tpPost, ASnapshot);
    // Read after the save, so the ID and number are those the record holds once stored.
    AModel.FIdPagamentoRetencao = pagamento.Fid;
    AModel.FpagNumero = pagamento.Fpag_numero;
    // This copy is also taken after the save; geraLancamentosPagamento later reads the journal
    // links and date from it.
    ARetencoes.Pagamento = pagamento;
    for (const auto& receipt : ARetencoes.Extra) {
        receipt->Fold_lvr_razao = pagamento.Flvr_razao_financeiro;
        receipt->Fid_lvrdiario = pagamento.Fid_lvrdiario;
    }
    for (const auto& entry : ARetencoes.Orcamentaria) {
        entry->Fold_lvr_razao = pagamento.Flvr_razao_financeiro;
        entry->Fid_lvrdiario = pagamento.Fid_lvrdiario;
    }
}

// Creates the order of the automatic payment and stamps its number on every withholding, which
// must happen before they are saved.
void TLiquidationWithholdings::geraOrdemPagamento(TConLiquidacaoDetalhe& AModel,
                                                  TRetencoes& ARetencoes, THorseRequest& Req,
                                                  IConnection& AConnection) {
    TConOp ordem;
    ordem.Fliq_numero = AModel.Fliq_numero;
    ordem.Fpag_numero = AModel.FpagNumero;
    ordem.Femp_n_numero = AModel.Femp_n_empenho;
    ordem.Fexe_ano = AModel.Fexe_ano;
    ordem.Fent_codigo = AModel.Fent_codigo;
    ordem.Femp_ano = kNullInt;
    // ExcluiRetencoes looks for orders of type 0 when it deletes; a different type here would
    // leave the order behind.
    ordem.Fop_tipo = 0;
    TConOpDAO(AConnection).AppendEditRecord(ordem, TTipoAcaoGravar::tpPost, Req);
    ARetencoes.OpNumero = ordem.Fop_numero;
    for (const auto& receipt : ARetencoes.Extra)
        receipt->Fop_numero = ordem.Fop_numero;
    for (const auto& entry : ARetencoes.Orcamentaria)
        entry->Fop_numero = ordem.Fop_numero;
}

// Fills each receipt from the liquidation, overwriting what the body sent for these fields, then
// classifies and saves it. Bank rows are left to the next step.
void TLiquidationWithholdings::geraReceitaExtra(TConLiquidacaoDetalhe& AModel,
                                                TRetencoes& ARetencoes, int ADesdobramento,
                                                int AIpc11, TRequestContent& ASnapshot,
                                                IConnection& AConnection) {
    using namespace LiquidationWithholdingsDetail;
    TConLancMovExtraReceitaDAO receipts(AConnection);
    const TTboFonterecursos* fonte = ARetencoes.FonteRetencao.get();
    for (const auto& receipt : ARetencoes.Extra) {
        TConLancMovExtraReceita& r = *receipt;
        r.Fliq_numero = AModel.Fliq_numero;
        r.Femp_n_empenho = AModel.Femp_n_empenho;
        r.Fent_codigo = AModel.Fent_codigo;
        // The commitment's year is the exercise itself; ExcluiRetencoes passes the exercise as
        // that year when it deletes, so the two must agree.
        r.Femp_ano = AModel.Fexe_ano;
        r.Fexe_ano = AModel.Fexe_ano;
        r.Fmov_mes = AModel.Fliq_mes;
        r.Fmov_dia = AModel.Fliq_dia;
        r.Fmov_data = AModel.Fliq_data;
        r.Fmov_valor_anulado = 0;
        r.Fmov_historico = FirstChars(AModel.Fliq_historico, kHistorico);
        r.Fmov_tipo = "C";
        // The liquidation's own source (its first) or the exercise's withholding source, whose
        // detail code the receipt keeps.
        Classify(r, AModel, ADesdobramento, AIpc11, fonte, r.Fexe_ano, false);
        // The record is saved through a reference into ARetencoes, so what the save sets in it is
        // visible to the later steps.
        receipts.AppendEditRecord(r, ActionOf(r.Fid), ASnapshot);
    }
}

// Writes the bank rows of the saved receipts. The shared WriteReceiptRows sets their order and
// values; this method supplies how a row is classified and how it is stored.
void TLiquidationWithholdings::geraLancamentosReceitaExtra(TConLiquidacaoDetalhe& AModel,
                                                           TRetencoes& ARetencoes,
                                                           int ADesdobramento, int AIpc11,
                                                           TRequestContent& ASnapshot,
                                                           IConnection& AConnection) {
    using namespace LiquidationWithholdingsDetail;
    const TTboFonterecursos* fonte = ARetencoes.FonteRetencao.get();
    // npos leaves the text of the bank rows uncut, unlike the receipt's own text, which is limited
    // to 500 characters.
    for (const auto& receipt : ARetencoes.Extra)
        WriteReceiptRows(
            *receipt, std::string::npos,
            [&](TConCcLancamentos& b) {
                Classify(b, AModel, ADesdobramento, AIpc11, fonte, receipt->Fexe_ano);
            },
            [&](TConCcLancamentos& b) {
                TTreasuryCalls::GravaLancamento(b, TTipoAcaoGravar::tpPost, ASnapshot, AConnection);
            });
}

// The counterpart of geraReceitaExtra for budget revenue: it fills each entry from the liquidation
// and looks up its revenue account by code.
void TLiquidationWithholdings::geraReceitaOrcamentaria(TConLiquidacaoDetalhe& AModel,
                                                       TRetencoes& ARetencoes,
                                                       TRequestContent& ASnapshot,
                                                       IConnection& AConnection) {
    using namespace LiquidationWithholdingsDetail;
    TTboReceitaDAO revenues(AConnection);
    TConLancReceitaDAO entries(AConnection);
    for (const auto& entry : ARetencoes.Orcamentaria) {
        TConLancReceita& e = *entry;
        const auto accounts =
            revenues.getTboReceitaReq(ASnapshot, {{"reoCodreduzido", N(e.Freo_codigo)}});
        e.Fliq_numero = AModel.Fliq_numero;
        e.Femp_n_empenho = AModel.Femp_n_empenho;
        e.Fent_codigo = AModel.Fent_codigo;
        e.Femp_ano = AModel.Fexe_ano;
        e.Fexe_ano = AModel.Fexe_ano;
        e.Fmes_mes = AModel.Fliq_mes;
        e.Frec_dia = AModel.Fliq_dia;
        e.Frec_data = AModel.Fliq_data;
        // When the account is not found, the entry keeps the rubric it came with.
        if (accounts && !accounts->Items.empty())
            e.Frubrica = accounts->Items.front()->Frubrica;
        e.Frec_valor_anulado = 0;
        e.Frec_historico = FirstChars(AModel.Fliq_historico, kHistorico);
        e.Frec_tipo = "C";
        entries.AppendEditRecord(e, ActionOf(e.Fid), ASnapshot);
    }
}

// Writes the bank rows of the saved budget entries. Unlike the extra receipts' rows, each keeps
// the value it came with; the entry's value is not split over them.
void TLiquidationWithholdings::geraLancamentosReceitaOrcamentaria(TRetencoes& ARetencoes,
                                                                  TRequestContent& ASnapshot,
                                                                  IConnection& AConnection) {
    using namespace LiquidationWithholdingsDetail;
    for (const auto& entry : ARetencoes.Orcamentaria) {
        const TConLancReceita& e = *entry;
        for (const auto& row : entry->FreceitaFinanceiro) {
            if (!row)
                continue;
            TConCcLancamentos& b = *row;
            // Debit rows keep the source they came with; the others get one from the revenue
            // account when they have none.
            if (b.Fccl_operacao != "DB")
                TWithholdingRules::ReceiptSource(b, e.Freo_codigo, ASnapshot, AConnection);
            // Takes journal links, entity and date from the saved entry, so the entry must have
            // been stored first.
            Tie(b, e.Flvr_razao_financeiro, e.Fid_lvrdiario, e.Fent_codigo, e.Fexe_ano, e.Frec_data,
                e.Frec_dia, e.Fmes_mes);
            b.Fccl_data = e.Frec_data;
            b.Fccl_historico =
                "Receita Orçamentária - " + e.Frubrica + " - Lanc. nº " + N(e.Frec_nlanc);
            TTreasuryCalls::GravaLancamento(b, TTipoAcaoGravar::tpPost, ASnapshot, AConnection);
        }
    }
}

// Adds one source row to the automatic payment for each withholding, whatever its kind.
void TLiquidationWithholdings::geraFontesPagamento(TConLiquidacaoDetalhe& AModel,
                                                   TRetencoes& ARetencoes,
                                                   IConnection& AConnection) {
    TConPagamentoFonteDAO fontes(AConnection);
    // Generic over the record type, since receipts and entries share the fields read here; what
    // differs between them comes in as arguments.
    const auto source = [&](const auto& w, const char* ATipo, int ACodReduzido, int ATce,
                            double AValor, const std::string& ANumDam) {
        auto f = TWithholdingRules::PaymentSource<TConPagamentoFonte>(
            w, AModel.FpagNumero, AModel.FIdPagamentoRetencao, ATipo, ACodReduzido, ATce, AValor);
        f.Fliq_numero = w.Fliq_numero;
        f.Fcoc_codigo = w.Fcoc_codigo;
        f.Fnum_dam = ANumDam;
        fontes.AppendEditRecord(f, TTipoAcaoGravar::tpPost);
    };
    // Type E carries the receipt's tce code and a null revenue code; type O, below, does the
    // opposite.
    for (const auto& r : ARetencoes.Extra)
        source(*r, "E", kNullInt, r->Ftce_codigo, r->Fmov_valor, r->Fmov_num_dam);
    for (const auto& e : ARetencoes.Orcamentaria)
        source(*e, "O", e->Freo_codigo, kNullInt, e->Frec_valor, e->Frec_num_dam);
}

// Writes the bank debits of the automatic payment with the links and date of the copy kept in
// ARetencoes. It needs the order's number for the text, so it runs after geraOrdemPagamento.
void TLiquidationWithholdings::geraLancamentosPagamento(TConLiquidacaoDetalhe& AModel,
                                                        TRetencoes& ARetencoes,
                                                        TRequestContent& ASnapshot,
                                                        IConnection& AConnection) {
    using namespace LiquidationWithholdingsDetail;
    const TConPagamento& p = ARetencoes.Pagamento;
    const std::string historico = "Pag. Empenho nº " + N(AModel.Femp_n_empenho) +
                                  " - retenção - OP nº " + N(ARetencoes.OpNumero);
    WritePaymentDebits(ARetencoes.Extra, ARetencoes.Orcamentaria, p.Flvr_razao_financeiro,
                       p.Fid_lvrdiario, p.Fent_codigo, p.Fexe_ano, p.Fpag_data, p.Fpag_dia,
                       p.Fpag_mes, historico, [&](TConCcLancamentos& b) {
                           TTreasuryCalls::GravaLancamento(b, TTipoAcaoGravar::tpPost, ASnapshot,
                                                           AConnection);
                       });
}

// Replaces both lists of ADetalhe with the stored withholdings that match AKeys.
void TLiquidationWithholdings::ListaRetencoes(TConLiquidacaoDetalhe& ADetalhe, THorseRequest& Req,
                                              const TQueryDict& AKeys, IConnection& AConnection) {
    // Cleared before the read, so a second call does not add the rows twice and a null result
    // leaves the list empty.
    ADetalhe.clearExtra();
    if (const auto receipts = TConLancMovExtraReceitaDAO(AConnection)
                                  .getConLancMovExtraReceita(Req, AKeys, false, false))
        for (const auto& receipt : receipts->Items)
            ADetalhe.Freceita_extra.push_back(receipt->Marshal());
    ADetalhe.clearOrcamentaria();
    if (const auto entries = TConLancReceitaDAO(AConnection).getConLancReceita(Req, AKeys))
        for (const auto& entry : entries->Items)
            ADetalhe.Freceita_orcamentaria.push_back(entry->Marshal());
}

// Deletes in dependency order: withholdings, then the payment's bank debits, its source rows, the
// payment itself and last its orders. Each part is found by the liquidation, commitment, entity
// and exercise.
void TLiquidationWithholdings::ExcluiRetencoes(const TConLiquidacao& ALiquidacao,
                                               TRequestContent&, IConnection& AConnection) {
    const int liq = ALiquidacao.Fliq_numero;
    const int emp = ALiquidacao.Femp_n_empenho;
    const int ent = ALiquidacao.Fent_codigo;
    const int exe = ALiquidacao.Fexe_ano;
    // The withholdings are of the commitment of the exercise: its year is the exercise.
    TWithholdingRules::DeleteEntries(AConnection, liq, emp, ent, exe, exe);
    // The automatic payment goes with its funding-source rows and its payment order, which
    // would otherwise stay behind without it.
    const auto stored = TDocumentFlow::Opened(
        AConnection,
        "SELECT ID, PAG_NUMERO FROM CON_PAGAMENTO WHERE PAG_NUMERO <= 0 AND LIQ_NUMERO = :LIQ"
        " AND EMP_N_EMPENHO = :EMP AND ENT_CODIGO = :ENT AND EXE_ANO = :EXE",
        {{"LIQ", liq}, {"EMP", emp}, {"ENT", ent}, {"EXE", exe}});
    // The keys are copied out before the payments are deleted, because the source rows need their
    // IDs and the orders their numbers.
    const std::vector<TWithholdingRules::TPaymentKey> pagamentos =
        TWithholdingRules::PaymentKeys(*stored);
    // The bank debits of the automatic payment, tied to its journal entry.
    AConnection.ExecuteSql(
        "DELETE FROM CON_CC_LANCAMENTOS CC WHERE CC.EXE_ANO = ? AND CC.ENT_CODIGO = ? AND"
        " CC.CCL_OPERACAO = 'DB' AND EXISTS (SELECT 1 FROM CON_PAGAMENTO P WHERE"
        " P.ID_LVRDIARIO = CC.ID_LVRDIARIO AND P.PAG_NUMERO <= 0 AND P.LIQ_NUMERO = ? AND"
        " P.EMP_N_EMPENHO = ? AND P.ENT_CODIGO = ? AND P.EXE_ANO = ?)",
        {TFieldValue(exe), TFieldValue(ent), TFieldValue(liq), TFieldValue(emp), TFieldValue(ent),
         TFieldValue(exe)});
    TConPagamentoFonteDAO fontes(AConnection);
    for (const auto& pagamento : pagamentos) fontes.DeleteRecordBypagamento(pagamento.Id);
    // Must follow the delete of the bank debits, which finds its rows through this payment; with
    // the payment gone, they would match nothing.
    TConPagamentoDAO(AConnection).DeleteRecordByLiquidacao(liq, emp, ent, exe);
    // The orders of the commitment of the exercise, of any year.
    TWithholdingRules::DeleteOrders(AConnection, 0, pagamentos, liq, emp, ent, exe, kNullInt);
}

namespace TWithholdingRules {

// Gives a bank row the funding source of its revenue account and bank account. A row that already
// has a positive source is left alone, and so is one for which no share is stored.
void ReceiptSource(TConCcLancamentos& b, int AReoCodigo, TRequestContent& ASnapshot,
                   IConnection& AConnection) {
    if (b.Ffonte_recursos != kNullInt && b.Ffonte_recursos > 0)
        return;
    const auto shares = TTboReceitaFonteDAO(AConnection)
                            .getFonteReceitaContaCorrente(AReoCodigo, b.Fcoc_codigo, ASnapshot, {});
    if (!shares || shares->Items.empty() || !shares->Items.front())
        return;
    // Only the first share is used, even when the revenue is divided over several sources.
    const auto& share = *shares->Items.front();
    b.Ffonte_iduso = share.Ffonte_iduso;
    b.Ffonte_recursos = share.Ffonte_recursos;
    b.Fdesdobramento_fonte = share.Fdesdobramento_fonte;
    b.Fdrgrp_codigo = share.Fdrgrp_codigo;
    b.Fdresp_codigo = share.Fdresp_codigo;
    b.Fdestrec_codigo = share.Fdestrec_codigo;
}


// Cuts by code point, so a multi-byte character is never split: in UTF-8, the first 2 characters
// of "ação" are 3 bytes, "aç". A shorter text, or a limit of npos, comes back whole.
std::string FirstChars(const std::string& AText, size_t AChars) {
    size_t pos = 0;
    for (size_t count = 0; pos < AText.size() && count < AChars; ++count)
        pos += TCharset::NextCodePoint(AText, pos).Length;
    return AText.substr(0, pos);
}

// Pads with zeros on the left to seven digits: 12 becomes "0000012".
std::string Destrec(int ADesdobramento) {
    return TLibFunctions::LPad(std::to_string(ADesdobramento), 7, '0');
}

bool VersaoMS() {
    return TLibFunctions::getVersaoEstado() == "MS";
}

// Gives each row its part of AValue, with every operation sharing the full value on its own. For
// 100.00 with CD rows of 60 and 40 and one DB row, the CD rows get 60.00 and 40.00 and the DB row
// 100.00. The rows must not be null.
std::vector<double> BankAmounts(const std::vector<std::shared_ptr<TConCcLancamentos>>& ARows,
                                double AValue) {
    std::vector<double> amounts(ARows.size(), AValue);
    std::vector<std::string> operations;
    for (const auto& row : ARows)
        if (std::find(operations.begin(), operations.end(), row->Fccl_operacao) == operations.end())
            operations.push_back(row->Fccl_operacao);
    for (const std::string& operation : operations) {
        std::vector<size_t> indexes;
        std::vector<double> given;
        for (size_t i = 0; i < ARows.size(); ++i)
            if (ARows[i]->Fccl_operacao == operation) {
                // Remembers where the row stands in ARows, so its share goes back to the same
                // position.
                indexes.push_back(i);
                given.push_back(ARows[i]->Fccl_valor);
            }
        const std::vector<double> shares = LiquidationWithholdingsDetail::Shares(AValue, given);
        for (size_t k = 0; k < indexes.size(); ++k) amounts[indexes[k]] = shares[k];
    }
    return amounts;
}

// Prepares and writes the bank rows of one receipt: classify, tie to the receipt, set date, value
// and text, then hand over to AWrite. The rows are changed in place, though the receipt is const,
// because it holds them by pointer.
void WriteReceiptRows(const TConLancMovExtraReceitasDetalhe& AReceipt, size_t AHistorico,
                      const TBankRowStep& AClassify, const TBankRowStep& AWrite) {
    using LiquidationWithholdingsDetail::N;
    const TConLancMovExtraReceita& r = AReceipt;
    const auto rows = Given(AReceipt.FreceitaFinanceiro);
    // Every row of one operation takes its part of the receipt's value.
    const std::vector<double> amounts = BankAmounts(rows, r.Fmov_valor);
    for (size_t i = 0; i < rows.size(); ++i) {
        TConCcLancamentos& b = *rows[i];
        // Only CD rows are classified; any other row keeps the source fields it came with.
        if (b.Fccl_operacao == "CD")
            AClassify(b);
        Tie(b, r.Flvr_razao_financeiro, r.Fid_lvrdiario, r.Fent_codigo, r.Fexe_ano, r.Fmov_data,
            r.Fmov_dia, r.Fmov_mes);
        b.Fccl_data = r.Fmov_data;
        // The amounts were worked out before the loop, since this line overwrites the very values
        // that serve as weights.
        b.Fccl_valor = amounts[i];
        b.Fccl_historico = FirstChars(
            "Rec. Extra - " + r.Ftce_descricao + " - Lanc. nº " + N(r.Fmov_nlanc), AHistorico);
        AWrite(b);
    }
}

// Copies the keys into plain values, so they outlive the dataset and the rows it was read from.
std::vector<TPaymentKey> PaymentKeys(IDataSet& ARows) {
    std::vector<TPaymentKey> keys;
    TClientDataSet& rows = ARows.DataSet();
    for (rows.First(); !rows.Eof(); rows.Next())
        keys.push_back({TEmpRecords::IntOf(rows.ValueByName("ID")),
                        TEmpRecords::IntOf(rows.ValueByName("PAG_NUMERO"))});
    return keys;
}

// Deletes the orders of the given payments, matched by payment number and not by ID. With no
// payments nothing is run, and a null AEmpAno drops the condition on the commitment's year.
void DeleteOrders(IConnection& AConnection, int ATipo, const std::vector<TPaymentKey>& APagamentos,
                  int ALiq, int AEmp, int AEnt, int AExe, int AEmpAno) {
    const bool ofYear = AEmpAno != kNullInt;
    const std::string sql = std::string(
                                "SELECT ID FROM CON_OP WHERE OP_TIPO = :TIPO AND PAG_NUMERO = :PAG"
                                " AND LIQ_NUMERO = :LIQ AND EMP_N_NUMERO = :EMP") +
                            (ofYear ? " AND EMP_ANO = :ANO" : "") +
                            " AND ENT_CODIGO = :ENT AND EXE_ANO = :EXE";
    TConOpDAO ordens(AConnection);
    for (const TPaymentKey& pagamento : APagamentos) {
        auto order = AConnection.GetDataSet(sql, false);
        order->addParameter("TIPO", ATipo)
            .addParameter("PAG", pagamento.Numero)
            .addParameter("LIQ", ALiq)
            .addParameter("EMP", AEmp)
            .addParameter("ENT", AEnt)
            .addParameter("EXE", AExe);
        // Bound only when the select has the :ANO placeholder, under the same condition that adds
        // it to the text.
        if (ofYear)
            order->addParameter("ANO", AEmpAno);
        order->open();
        TClientDataSet& ids = order->DataSet();
        // The IDs are gathered first, so no row is deleted while the cursor is still walking the
        // result.
        std::vector<int> found;
        for (ids.First(); !ids.Eof(); ids.Next())
            found.push_back(TEmpRecords::IntOf(ids.ValueByName("ID")));
        for (int id : found) ordens.DeleteRecordById(id);
    }
}

// Removes the budget entries and the extra-budget receipts of a liquidation with the same five
// keys. In each group the deletes by book run before the one by withholding.
void DeleteEntries(IConnection& AConnection, int ALiq, int AEmp, int AEnt, int AExe, int AEmpAno) {
    TConLancReceitaDAO entries(AConnection);
    entries.DeleteRecordByLivro(ALiq, AEmp, AEnt, AExe, AEmpAno);
    entries.DeleteRecordByLivroReceita(ALiq, AEmp, AEnt, AExe, AEmpAno);
    entries.DeleteRecordByRetencao(ALiq, AEmp, AEnt, AExe, AEmpAno);
    TConLancMovExtraReceitaDAO receipts(AConnection);
    receipts.DeleteRecordByLivro(ALiq, AEmp, AEnt, AExe, AEmpAno);
    receipts.DeleteRecordByLivroReceita(ALiq, AEmp, AEnt, AExe, AEmpAno);
    receipts.DeleteRecordByRetencao(ALiq, AEmp, AEnt, AExe, AEmpAno);
}

// Sets the fields that every withholding bank row shares and overwrites what the body sent for
// them. Account, operation, value, text and Fccl_data are not touched; the callers set the last
// themselves.
void Tie(TConCcLancamentos& ARow, int ALvr, int AIdLvrdiario, int AEnt, int AExe,
         const std::string& AData, int ADia, int AMes) {
    // The bank rows of withholdings are of document 3 and come cleared.
    constexpr int kDocumentoRetencao = 3;
    ARow.Flvr_lanc_razao = ALvr;
    ARow.Fid_lvrdiario = AIdLvrdiario;
    // The row is written as a new one, so a number that came in with the body is discarded.
    ARow.Fccl_nlanc = kNullInt;
    ARow.Fexe_ano = AExe;
    ARow.Fent_codigo = AEnt;
    ARow.Fccl_cheque_ticado = 1;
    ARow.Fccl_lanc_manual = 0;
    ARow.Fccl_numero_cheque = 0;
    ARow.Fdoc_codigo = kDocumentoRetencao;
    ARow.Fccl_numero_doc.clear();
    // The clearing date is the withholding's own date, to match the cleared mark set above.
    ARow.Fccl_ticagem_data = AData;
    ARow.Fccl_dia = ADia;
    ARow.Fmes_mes = AMes;
}

}  // namespace TWithholdingRules
