/*
 * Writes the rows that hang from a restos payment, holds the balances it touches and tests whether
 * its values fit what is still payable. SaveChildren works from a payment whose keys are already
 * set and stores its order, bank rows, liquidations, sources and invoices. HoldPayments gathers
 * the sent and the stored liquidation keys and passes them to HoldPaid, which takes the locks in
 * one fixed order. Fits and the key functions share TPaidKey, where liquidation 0 stands for the
 * commitment's processed share.
 */
#include "domain/restos_payments/RestosPaymentSave.hpp"

#include <algorithm>
#include <cmath>

#include "domain/document_flow/Reads.hpp"
#include "domain/payments/ConOpDAO.hpp"
#include "domain/restos_payments/ConNotaFiscalPagRestosDAO.hpp"
#include "domain/restos_payments/ConPagamentoRestosFonteDAO.hpp"
#include "domain/restos_payments/ConPagamentoRestosLiquidacaoDAO.hpp"
#include "framework/BalanceLock.hpp"
#include "framework/FirebirdLiterals.hpp"
#include "server/core/RequestContent.hpp"

namespace TRestosPaymentSave {

namespace {

using TDocumentFlow::N;
using TDocumentFlow::RowInt;
using TPaymentFlow::SaveRows;

}  // namespace

// The order goes first because its number is part of the bank rows' history and is the result. The
// child rows take their keys from the header, so the payment must have its id and number before
// this runs.
int SaveChildren(TConPagamentoRestosDetalhe& m, bool ALote, TRequestContent& ASnapshot,
                 IConnection& AConnection) {
    const int number = SavePaymentOrder(m, ASnapshot, AConnection, [&](TConOp& AOp) {
        AOp.Femp_ano = m.Femp_ano;
        AOp.Fliq_numero = 0;
        AOp.Fop_tipo = 2;
    });
    // An order was written: it is the only element of "op".
    if (!m.FOp.empty() && m.FOp.front()) {
        m.Fid_op = number;
        m.Fop_numero = number;
    }
    // A single payment numbered zero or below, or not numbered, writes no bank rows here; the
    // debits of a negative-numbered retention payment come from TRestosLiquidationWithholdings.
    if (ALote || (m.Fpag_numero != kNullInt && m.Fpag_numero > 0)) {
        // A lot payment's history names the commitment's year too.
        const std::string commitment =
            ALote ? "Pag. Resto nº " + N(m.Femp_n_empenho) + "/" + N(m.Femp_ano)
                  : "Pag. Restos nº " + N(m.Femp_n_empenho);
        // Commitment 15 of 2022, instalment 2, order 40 gives "Pag. Restos nº 15 - parc. nº 2 - OP
        // nº 40", and in a lot "Pag. Resto nº 15/2022 - parc. nº 2 - OP nº 40".
        TPaymentFlow::SaveBankRows(
            m, commitment + " - parc. nº " + N(m.Fpag_numero) + " - OP nº " + N(number), ASnapshot,
            AConnection);
    }
    const auto liquidations = [&] {
        SaveRows(TConPagamentoRestosLiquidacaoDAO(AConnection), m.FpagamentoLiquidacao,
                 [&](TConPagamentoRestosLiquidacao& ARow) {
                     Keys(ARow, m);
                     ARow.Fid_empenho = m.Fid_empenho;
                 });
    };
    // The lot writes the liquidations before the sources.
    if (ALote)
        liquidations();
    SaveRows(TConPagamentoRestosFonteDAO(AConnection), m.FfontePagamento,
             [&](TConPagamentoRestosFonte& ARow) {
                 Keys(ARow, m);
                 // A lot overrides the type its source rows carried; a single payment keeps
                 // theirs.
                 if (ALote)
                     ARow.Ftipo = "F";
             });
    // A lot ends here: its liquidations are already written, and its invoice rows are not saved.
    if (ALote)
        return number;
    liquidations();
    SaveRows(TConNotaFiscalPagRestosDAO(AConnection), m.FnotaPagamentoRestos,
             [&m](TConNotaFiscalPagRestos& ARow) { Keys(ARow, m); });
    return number;
}

TBookDocument PaymentFilter(const TConPagamentoRestos& m) {
    return {.Chaves = {{TBookColumn::EmpNEmpenho, m.Femp_n_empenho},
                       {TBookColumn::EmpAno, m.Femp_ano},
                       {TBookColumn::PagNumero, m.Fpag_numero}}};
}

// Only the liquidation number comes from the row; the other four parts are the payment's own, so
// they hold even before the rows have received their keys.
std::vector<TPaidKey> PaidKeys(const TConPagamentoRestosDetalhe& m) {
    std::vector<TPaidKey> keys;
    for (const auto& row : m.FpagamentoLiquidacao)
        if (row)
            keys.push_back(
                {m.Fexe_ano, m.Fent_codigo, m.Femp_n_empenho, m.Femp_ano, row->Fliq_numero});
    return keys;
}

// The liquidations as last saved, which a change may drop or replace and whose balances then move
// too.
std::vector<TPaidKey> StoredPaidKeys(IConnection& AConnection, int AIdPagamento) {
    auto rows =
        TDocumentFlow::Opened(AConnection,
                              "SELECT EXE_ANO, ENT_CODIGO, EMP_N_EMPENHO, EMP_ANO, LIQ_NUMERO"
                              " FROM CON_PAGAMENTO_RESTOS_LIQUIDACAO WHERE ID_PAGAMENTO = :ID",
                              {{"ID", AIdPagamento}});
    TClientDataSet& data = rows->DataSet();
    std::vector<TPaidKey> keys;
    for (data.First(); !data.Eof(); data.Next())
        keys.push_back({RowInt(data, "EXE_ANO"), RowInt(data, "ENT_CODIGO"),
                        RowInt(data, "EMP_N_EMPENHO"), RowInt(data, "EMP_ANO"),
                        RowInt(data, "LIQ_NUMERO")});
    return keys;
}

void HoldPaid(IConnection& AConnection, std::vector<int> APayments, std::vector<TPaidKey> AKeys) {
    // Sorting gives concurrent saves the same order of locks, so two of them sharing rows do not
    // wait on each other in a circle.
    std::sort(APayments.begin(), APayments.end());
    APayments.erase(std::unique(APayments.begin(), APayments.end()), APayments.end());
    for (const int id : APayments)
        if (id != kNullInt && id > 0)
            TBalanceLock::Hold(AConnection, TBalanceOwners::RestosPayment, {TFieldValue(id)});
    std::sort(AKeys.begin(), AKeys.end());
    AKeys.erase(std::unique(AKeys.begin(), AKeys.end()), AKeys.end());
    // Every payment changes its commitment's balances (the restos triggers), so its
    // commitment is held before any of its liquidations, as the liquidation's own change does.
    const TPaidKey* held = nullptr;
    for (const TPaidKey& k : AKeys) {
        // Sorted keys put a commitment's liquidations side by side, so comparing with the previous
        // key is enough: liquidations 1 and 2 of one commitment take one commitment hold and two
        // liquidation holds.
        if (held == nullptr || held->Exercicio != k.Exercicio || held->Entidade != k.Entidade ||
            held->Empenho != k.Empenho || held->EmpAno != k.EmpAno)
            TBalanceLock::Hold(AConnection, TBalanceOwners::RestosCommitment,
                               {TFieldValue(k.Empenho), TFieldValue(k.EmpAno),
                                TFieldValue(k.Exercicio), TFieldValue(k.Entidade)});
        held = &k;
        // Liquidation 0 names no single liquidation; the commitment's hold covers it.
        if (k.Liquidacao != 0)
            TBalanceLock::Hold(
                AConnection, TBalanceOwners::RestosLiquidation,
                {TFieldValue(k.Empenho), TFieldValue(k.Liquidacao), TFieldValue(k.EmpAno),
                 TFieldValue(k.Exercicio), TFieldValue(k.Entidade)});
    }
}

void HoldPayments(IConnection& AConnection,
                  const std::vector<const TConPagamentoRestosDetalhe*>& APayments, bool AChanges) {
    std::vector<int> changed;
    std::vector<TPaidKey> paid;
    for (const TConPagamentoRestosDetalhe* m : APayments) {
        if (AChanges)
            changed.push_back(m->Fid);
        for (const TPaidKey& key : PaidKeys(*m)) paid.push_back(key);
    }
    // The payments are held before their stored liquidations are read, so another save that takes
    // the same hold cannot change that list in between. Sent and stored keys are then held in one
    // call, which keeps the sorted order across both.
    HoldPaid(AConnection, changed, {});
    for (const int id : changed)
        for (const TPaidKey& key : StoredPaidKeys(AConnection, id)) paid.push_back(key);
    HoldPaid(AConnection, {}, paid);
    std::vector<int> accounts;
    for (const TConPagamentoRestosDetalhe* m : APayments)
        for (const int account : DebitedAccounts(*m)) accounts.push_back(account);
    TBalanceLock::HoldEach(AConnection, TBalanceOwners::BankAccount, std::move(accounts));
}

// Bank rows without an account are skipped and each account appears once, in ascending order.
std::vector<int> DebitedAccounts(const TConPagamentoRestosDetalhe& m) {
    std::vector<int> accounts;
    for (const auto& row : m.Ffinanceiro)
        if (row && row->Fcoc_codigo != kNullInt)
            accounts.push_back(row->Fcoc_codigo);
    std::sort(accounts.begin(), accounts.end());
    accounts.erase(std::unique(accounts.begin(), accounts.end()), accounts.end());
    return accounts;
}

std::vector<std::pair<const TBalanceOwner*, std::vector<TFieldValue>>> DebitedAccountTurns(
    const TConPagamentoRestosDetalhe& m) {
    std::vector<std::pair<const TBalanceOwner*, std::vector<TFieldValue>>> turns;
    for (const int account : DebitedAccounts(m))
        turns.push_back({&TBalanceOwners::BankAccount, {TFieldValue(account)}});
    return turns;
}

// ATaken carries what earlier rows took, and the caller may pass the same map for several
// payments. With 100.00 payable, rows of 60.00 and 50.00 on one liquidation leave 4000 cents for
// the second, which needs 5000, so the result is false.
bool Fits(IConnection& AConnection, const TConPagamentoRestosDetalhe& m, int ASkipPayment,
          std::map<TPaidKey, double>& ATaken) {
    // In whole cents, each value cut to two decimals as the payment's rules cut them.
    const auto cents = [](double AValue) {
        // Rounding after the cut absorbs binary error: 0.29 * 100 is slightly below 29 and would
        // otherwise lose a cent.
        return std::llround(TLibFunctions::TotalSemArredondar(AValue, 2) * 100);
    };
    bool fits = true;
    for (const auto& row : m.FpagamentoLiquidacao) {
        if (!row)
            continue;
        const TPaidKey key{m.Fexe_ano, m.Fent_codigo, m.Femp_n_empenho, m.Femp_ano,
                           row->Fliq_numero};
        const double value = TLibFunctions::TotalSemArredondar(row->Fliq_valor, 2);
        // This reference stays valid when the share's entry is added below, since inserting into a
        // std::map moves no element.
        double& taken = ATaken[key];
        long long left =
            cents(TRestosBalances::Payable(AConnection, key, ASkipPayment)) - cents(taken);
        // A liquidation of the commitment's own year pays the processed share too: what the
        // other rows took of the share (under liquidation 0) is gone for it.
        if (key.Liquidacao != 0 && TRestosBalances::PaysProcessedShare(AConnection, key)) {
            TPaidKey share = key;
            share.Liquidacao = 0;
            double& shared = ATaken[share];
            left = std::min(left, cents(TRestosBalances::ProcessedOpen(AConnection, share,
                                                                       ASkipPayment)) -
                                      cents(shared));
            shared += value;
        }
        if (left < cents(row->Fliq_valor))
            fits = false;
        // Added even when the row did not fit, so the map holds the whole demand. A row of
        // liquidation 0 adds to the share's entry here, and only once, because it skips the block
        // above.
        taken += value;
    }
    return fits;
}

}  // namespace TRestosPaymentSave
