#pragma once
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "domain/accounting/ConCcLancamentos.hpp"
#include "domain/registries/FonterecursosDAO.hpp"
#include "framework/Connection.hpp"
#include "framework/ModelBase.hpp"
#include "framework/StrictNumber.hpp"

class THorseRequest;
class TRequestContent;
struct TConLiquidacao;
struct TConLiquidacaoDetalhe;
struct TConLancMovExtraReceitasDetalhe;

// The withholdings (consignações) of a liquidation: what the save of a new liquidation books
// for them and what its delete removes. A new liquidation's withholdings ("receita_extra",
// "receita_orcamentaria") are settled by one automatic payment of the liquidation (negative
// number) with its payment order and a bank debit for each bank credit of a withholding; each becomes an extra-budget receipt or a budget revenue
// entry of kind "C" with the bank rows the body carried, and a funding-source row of that
// payment. Everything runs on the caller's connection, inside the caller's transaction; any
// failure raises and the caller rolls the whole save back. The liquidation area reaches these
// through TLiquidationLaterCalls (bound in TRegisterRouters::BindEntryPoints).
class TLiquidationWithholdings {
public:
    // The withholdings of a new liquidation, after its master row and parts were saved. AModel
    // holds the stored keys; its withholding objects come back as stored (numbers, ids, order
    // and bank rows), and IdPagamentoRetencao and pagNumero name the automatic payment.
    // ADesdobramento is the split of the first funding source, AIpc11 the exercise's IPC_11.
    static void GeraRetencoes(TConLiquidacaoDetalhe& AModel, int ADesdobramento, int AIpc11,
                              THorseRequest& Req, TRequestContent& ASnapshot,
                              IConnection& AConnection);

    // What the save of the stored liquidation ALiquidacao booked for its withholdings: the bank
    // rows of its revenue entries and receipts, the untied withholdings themselves, and its
    // automatic payment with that payment's funding-source rows and payment order.
    static void ExcluiRetencoes(const TConLiquidacao& ALiquidacao, TRequestContent& ASnapshot,
                                IConnection& AConnection);

    // The detail's withholdings: the receipts and revenue entries of the liquidation AKeys
    // name ("empNEmpenho", "liqNumero", "empAno") into receita_extra and
    // receita_orcamentaria, as their lists answer them.
    static void ListaRetencoes(TConLiquidacaoDetalhe& ADetalhe, THorseRequest& Req,
                               const TQueryDict& AKeys, IConnection& AConnection);

    struct TRetencoes;

private:
    static void geraPagamentoRetencao(TConLiquidacaoDetalhe& AModel, TRetencoes& ARetencoes,
                                      TRequestContent& ASnapshot, IConnection& AConnection);
    static void geraOrdemPagamento(TConLiquidacaoDetalhe& AModel, TRetencoes& ARetencoes,
                                   THorseRequest& Req, IConnection& AConnection);
    static void geraReceitaExtra(TConLiquidacaoDetalhe& AModel, TRetencoes& ARetencoes,
                                 int ADesdobramento, int AIpc11, TRequestContent& ASnapshot,
                                 IConnection& AConnection);
    static void geraLancamentosReceitaExtra(TConLiquidacaoDetalhe& AModel, TRetencoes& ARetencoes,
                                            int ADesdobramento, int AIpc11,
                                            TRequestContent& ASnapshot, IConnection& AConnection);
    static void geraReceitaOrcamentaria(TConLiquidacaoDetalhe& AModel, TRetencoes& ARetencoes,
                                        TRequestContent& ASnapshot, IConnection& AConnection);
    static void geraLancamentosReceitaOrcamentaria(TRetencoes& ARetencoes,
                                                   TRequestContent& ASnapshot,
                                                   IConnection& AConnection);
    static void geraFontesPagamento(TConLiquidacaoDetalhe& AModel, TRetencoes& ARetencoes,
                                    IConnection& AConnection);
    // The automatic payment's bank debits: what its withholdings put into their accounts.
    static void geraLancamentosPagamento(TConLiquidacaoDetalhe& AModel, TRetencoes& ARetencoes,
                                         TRequestContent& ASnapshot, IConnection& AConnection);
};

// What the withholdings of a liquidation and of a restos liquidation
// (TRestosLiquidationWithholdings, above this area) book alike.
namespace TWithholdingRules {

// The use of the funding source of extra-budget withholdings.
inline constexpr int kUsoRetencao = 1;
// From 2023 on the withholdings go to source 869 of use 1, split 0; in MS from 2025 on, split
// 7000.
inline constexpr int kFonteRetencao = 869;
inline constexpr int kDesdobramentoRetencaoMS = 7000;
inline constexpr const char* kDestrecRetencaoMS = "0007000";

// The first AChars characters (not bytes) of a UTF-8 text.
std::string FirstChars(const std::string& AText, size_t AChars);
// The split as the STN detail code: seven digits, zero-padded.
std::string Destrec(int ADesdobramento);
bool VersaoMS();

// The withholdings or bank rows the body gave (the null ones left out).
template <class TItem>
std::vector<std::shared_ptr<TItem>> Given(const std::vector<std::shared_ptr<TItem>>& AItems) {
    std::vector<std::shared_ptr<TItem>> given;
    for (const auto& item : AItems)
        if (item)
            given.push_back(item);
    return given;
}
// What each bank row of a withholding of AValue takes, row by row: a single row of an operation
// takes it whole; several share it in proportion to what the body gave each (equally when it
// gave them nothing), the cents left over on the last, so the rows of one operation always add
// up to the withholding.
std::vector<double> BankAmounts(const std::vector<std::shared_ptr<TConCcLancamentos>>& ARows,
                                double AValue);
// What every bank row of a withholding takes: a new number, the withholding's ledger links,
// entity and exercise, cleared on the withholding's date (ticagem date, day and month),
// document 3, no cheque. Its own date (CCL_DATA) is the caller's.
void Tie(TConCcLancamentos& ARow, int ALvr, int AIdLvrdiario, int AEnt, int AExe,
         const std::string& AData, int ADia, int AMes);

// A budget withholding's receipt row that the body sent without a funding source is the revenue
// item's (AReoCodigo) money: it takes the item's first source on the row's account, as a split
// entry's rows do, so that the balances by source see what the account received. A row with a
// source, or an item without sources, stays as sent.
void ReceiptSource(TConCcLancamentos& ARow, int AReoCodigo, TRequestContent& ASnapshot,
                   IConnection& AConnection);

// A source code as a receipt keeps it (a text) and as a bank row does (a number).
inline void SetFonte(std::string& ATarget, const std::string& ACode) {
    ATarget = ACode;
}
inline void SetFonte(int& ATarget, const std::string& ACode) {
    ATarget = TStrictNumber::ToIntOrRaise(ACode);
}

// The source an extra-budget withholding of exercise AAno (or its bank credit, ARow) is
// classified under: with AIpc11 the liquidation's (AModel's) first source and its split
// ADesdobramento, else the exercise's withholding source AFonte, fixed from 2023 on (with
// AFixedDestrec its detail code too). Without either the values stay as received.
template <class TRow, class TModel>
void Classify(TRow& ARow, const TModel& AModel, int ADesdobramento, int AIpc11,
              const TTboFonterecursos* AFonte, int AAno, bool AFixedDestrec = true) {
    if (AIpc11 != 0) {
        ARow.Ffonte_iduso = AModel.Ffonte_iduso;
        SetFonte(ARow.Ffonte_recursos, AModel.Ffonte_recursos);
        ARow.Fdesdobramento_fonte = ADesdobramento;
        ARow.Fdrgrp_codigo = AModel.Ffonte_iduso;
        ARow.Fdresp_codigo = TStrictNumber::ToIntOrRaise(AModel.Ffonte_recursos);
        ARow.Fdestrec_codigo = Destrec(ADesdobramento);
        return;
    }
    if (AFonte == nullptr)
        return;
    ARow.Ffonte_iduso = AFonte->Fiduso;
    ARow.Fdesdobramento_fonte = AFonte->Fcod_desdobramento;
    ARow.Fdrgrp_codigo = AFonte->Fdrgrp_codigo;
    ARow.Fdresp_codigo = AFonte->Fdresp_codigo;
    ARow.Fdestrec_codigo = AFonte->Fdestrec_codigo;
    // The source's own code is read only where it stays: from 2023 on the fixed source
    // replaces it, and a code that is no number does not fail a save that would not keep it.
    if (AAno <= 2022) {
        SetFonte(ARow.Ffonte_recursos, AFonte->Fcod_fonte);
        return;
    }
    ARow.Ffonte_iduso = 1;
    SetFonte(ARow.Ffonte_recursos, std::to_string(kFonteRetencao));
    ARow.Fdesdobramento_fonte = 0;
    ARow.Fdrgrp_codigo = 1;
    ARow.Fdresp_codigo = kFonteRetencao;
    if (AFixedDestrec)
        ARow.Fdestrec_codigo = Destrec(0);
    if (VersaoMS() && AAno > 2024) {
        ARow.Fdesdobramento_fonte = kDesdobramentoRetencaoMS;
        ARow.Fdestrec_codigo = kDestrecRetencaoMS;
    }
}

// Writes the bank rows the body gave for the stored extra-budget withholding AReceipt, each
// through AWrite: a credit ("CD") classified by AClassify, every row tied to the receipt (Tie)
// on its date, with its share of the receipt's value (BankAmounts) and the first AHistorico
// characters of "Rec. Extra - <kind> - Lanc. nº <number>".
using TBankRowStep = std::function<void(TConCcLancamentos&)>;
void WriteReceiptRows(const TConLancMovExtraReceitasDetalhe& AReceipt, size_t AHistorico,
                      const TBankRowStep& AClassify, const TBankRowStep& AWrite);

// The bank debits of the payment that settles withholdings: for each bank credit of a
// withholding (an extra-budget receipt's "CD" rows, a budget entry's rows other than "DB"), a
// debit ("DB") of its account, source and amount, tied to the payment (Tie with ALvr and
// AIdLvrdiario, on its date ADate, ADia, AMes), with the history AHistorico, each through AWrite.
// What the withholdings put into their accounts, the payment takes out.
template <class TExtras, class TEntries>
void WritePaymentDebits(const TExtras& AExtras, const TEntries& AEntries, int ALvr,
                        int AIdLvrdiario, int AEnt, int AExe, const std::string& ADate, int ADia,
                        int AMes, const std::string& AHistorico, const TBankRowStep& AWrite) {
    const auto debit = [&](const TConCcLancamentos& ACredit) {
        TConCcLancamentos b = ACredit;
        b.Fid = kNullInt;
        b.Fccl_operacao = "DB";
        Tie(b, ALvr, AIdLvrdiario, AEnt, AExe, ADate, ADia, AMes);
        b.Fccl_data = ADate;
        b.Fccl_historico = AHistorico;
        AWrite(b);
    };
    for (const auto& receipt : AExtras)
        for (const auto& row : Given(receipt->FreceitaFinanceiro))
            if (row->Fccl_operacao == "CD")
                debit(*row);
    for (const auto& entry : AEntries)
        for (const auto& row : Given(entry->FreceitaFinanceiro))
            if (row->Fccl_operacao != "DB")
                debit(*row);
}

// A source row of the withholding payment APagNumero (id AIdPagamento) for the withholding AW
// (its commitment, exercise and entity) of kind ATipo ("E" extra-budget, "O" budget), with its
// reduced code, extra-budget kind and value: it names no source of its own.
template <typename TFonte, typename TWithholding>
TFonte PaymentSource(const TWithholding& AW, int APagNumero, int AIdPagamento, const char* ATipo,
                     int ACodReduzido, int ATce, double AValor) {
    TFonte f;
    f.Femp_n_empenho = AW.Femp_n_empenho;
    f.Fexe_ano = AW.Fexe_ano;
    f.Fent_codigo = AW.Fent_codigo;
    f.Fpag_numero = APagNumero;
    f.Fid_pagamento = AIdPagamento;
    f.Fseq = kNullInt;
    f.Ffonte = kNullInt;
    f.Fdresp_codigo = kNullInt;
    f.Fdrgrp_codigo = kNullInt;
    f.Fdesdobramento = kNullInt;
    f.Fiduso = 0;
    f.Fdestrec_codigo.clear();
    f.Ftipo = ATipo;
    f.Fcod_reduzido = ACodReduzido;
    f.Ftce_codigo = ATce;
    f.Fvalor = AValor;
    return f;
}

// The payment that settles the withholdings AExtras and AEntries of liquidation AModel at once,
// before its number and its own keys: their whole value, of the liquidation's commitment,
// exercise, entity, date and history.
template <typename TPagamento, typename TModel, typename TExtras, typename TEntries>
TPagamento WithholdingPayment(const TModel& AModel, const TExtras& AExtras,
                              const TEntries& AEntries) {
    TPagamento p;
    p.Fid = 0;
    p.Fpag_valor = 0;
    for (const auto& receipt : AExtras) p.Fpag_valor += receipt->Fmov_valor;
    for (const auto& entry : AEntries) p.Fpag_valor += entry->Frec_valor;
    p.Femp_n_empenho = AModel.Femp_n_empenho;
    p.Fid_empenho = AModel.Fid_empenho;
    p.Fexe_ano = AModel.Fexe_ano;
    p.Fent_codigo = AModel.Fent_codigo;
    p.Fpag_mes = AModel.Fliq_mes;
    p.Fpag_dia = AModel.Fliq_dia;
    p.Fpag_data = AModel.Fliq_data;
    p.Fpag_historico = AModel.Fliq_historico;
    return p;
}

// A withholding payment of a liquidation: its ID and its (negative) number.
struct TPaymentKey {
    int Id;
    int Numero;
};
// The ID and PAG_NUMERO of every row of ARows.
std::vector<TPaymentKey> PaymentKeys(IDataSet& ARows);
// Deletes the payment orders of kind ATipo of the withholding payments APagamentos of
// liquidation ALiq (commitment AEmp, entity AEnt, exercise AExe; of the commitment's year AEmpAno
// unless it is kNullInt).
void DeleteOrders(IConnection& AConnection, int ATipo, const std::vector<TPaymentKey>& APagamentos,
                  int ALiq, int AEmp, int AEnt, int AExe, int AEmpAno);

// Deletes what the withholdings of liquidation ALiq (commitment AEmp of year AEmpAno, entity
// AEnt, exercise AExe) booked as revenue entries and extra-budget receipts: their bank rows, their
// revenue rows and the withholdings themselves.
void DeleteEntries(IConnection& AConnection, int ALiq, int AEmp, int AEnt, int AExe, int AEmpAno);

}  // namespace TWithholdingRules
