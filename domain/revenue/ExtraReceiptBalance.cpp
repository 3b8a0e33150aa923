/*
 * Guards the balance of extra-budget receipts while a payment's links are saved, and holds the
 * bank accounts of an extra-budget document before its annulment. A TExtraReceiptBalance finds the
 * receipts, holds them and keeps their amounts in FHeld when it is constructed. After the caller
 * has written its links, AddOverdrawn or Overdrawn reads the same receipts again and compares them
 * with FHeld. The object must therefore be created before the links change and asked before the
 * commit, on the same connection.
 */
#include "domain/revenue/ExtraReceiptBalance.hpp"

#include <algorithm>
#include <cmath>

#include "domain/commitments/ConEmpenhoAnulacaoValidacao.hpp"
#include "framework/BalanceLock.hpp"

namespace ExtraReceiptBalanceDetail {

// The receipts the stored links of a payment name, by the receipt's number, exercise and entity.
constexpr const char* kOfPayment =
    "SELECT DISTINCT R.ID FROM CON_LANC_MOV_EXTRA_VINC V JOIN CON_LANC_MOV_EXTRA_RECEITA R ON"
    " (R.MOV_NLANC = V.MOV_NLANC_REC AND R.EXE_ANO = V.EXE_ANO_REC"
    " AND R.ENT_CODIGO = V.ENT_CODIGO_REC) WHERE ";

bool Given(int AValue) {
    return AValue != kNullInt;
}

// Amounts are compared as whole cents because doubles are inexact: 0.29 * 100 gives
// 28.999999999999996, which a cast would cut to 28 and llround turns into 29.
long long Cents(double AValue) {
    return std::llround(AValue * 100);
}

// Runs a select that returns an ID column and copies the IDs out, in the order of the rows and
// with any repeats. The names in AValues must match the placeholders of ASql.
std::vector<int> Ids(IConnection& AConnection, const std::string& ASql,
                     const std::vector<std::pair<std::string, int>>& AValues) {
    auto rows = AConnection.GetDataSet(ASql, false);
    for (const auto& [name, value] : AValues) rows->addParameter(name, value);
    rows->open();
    std::vector<int> ids;
    TClientDataSet& data = rows->DataSet();
    for (data.First(); !data.Eof(); data.Next())
        ids.push_back(static_cast<int>(data.ValueByName("ID").AsInteger()));
    return ids;
}

}  // namespace ExtraReceiptBalanceDetail

TExtraReceiptBalance::TExtraReceiptBalance(IConnection& AConnection, const TLinks& ALinks,
                                           int AExt, int AYear, int AEntity)
    : FConnection(AConnection) {
    using namespace ExtraReceiptBalanceDetail;
    // Gathers receipts from the new links and from the stored ones. A save that moves a payment
    // from receipt 5 to receipt 8 changes what is used of both, so both must be held. The same ID
    // may come in twice; HoldAll drops repeats.
    std::vector<int> ids;
    for (const auto& link : ALinks) {
        // A receipt link, as the link's save tells them apart.
        if (!link || !Given(link->Fcoc_codigo) || link->Fcoc_codigo < 1 ||
            !Given(link->Fmov_nlanc_rec) || !Given(link->Fexe_ano_rec) ||
            !Given(link->Fent_codigo_rec))
            continue;
        for (const int id : Ids(FConnection,
                                "SELECT ID FROM CON_LANC_MOV_EXTRA_RECEITA WHERE MOV_NLANC = :NLANC"
                                " AND EXE_ANO = :EXE AND ENT_CODIGO = :ENT",
                                {{"NLANC", link->Fmov_nlanc_rec},
                                 {"EXE", link->Fexe_ano_rec},
                                 {"ENT", link->Fent_codigo_rec}}))
            ids.push_back(id);
    }
    // A payment not stored yet has no links to look up, so only the receipts named by ALinks
    // count.
    if (Given(AExt) && AExt > 0)
        for (const int id : Ids(FConnection,
                                std::string(kOfPayment) +
                                    "V.MOV_NLANC_EXT = :EXT AND V.EXE_ANO_EXT = :EXE"
                                    " AND V.ENT_CODIGO_EXT = :ENT",
                                {{"EXT", AExt}, {"EXE", AYear}, {"ENT", AEntity}}))
            ids.push_back(id);
    HoldAll(std::move(ids));
}

TExtraReceiptBalance::TExtraReceiptBalance(IConnection& AConnection, int AExtId)
    : FConnection(AConnection) {
    using namespace ExtraReceiptBalanceDetail;
    HoldAll(Ids(FConnection, std::string(kOfPayment) + "V.ID_MOVNLANCEXT = :ID", {{"ID", AExtId}}));
}

// Both constructors end here: hold first, then read, so the amounts kept in FHeld are those found
// once the rows are held.
void TExtraReceiptBalance::HoldAll(std::vector<int> AIds) {
    // Held in ID order: two saves over the same receipts never wait for each other crosswise.
    TBalanceLock::HoldEach(FConnection, TBalanceOwners::ExtraReceipt, AIds);
    std::sort(AIds.begin(), AIds.end());
    AIds.erase(std::unique(AIds.begin(), AIds.end()), AIds.end());
    // Only the keys matter at this point, since Read walks the keys of FHeld. The assignment that
    // follows replaces the blank states, and an ID whose row is not found drops out.
    for (const int id : AIds) FHeld[id] = {};
    FHeld = Read();
}

// Queries each held receipt afresh and leaves FHeld untouched, so it serves both for the first
// picture and for the later comparison. Null amounts count as 0, and the annulled amount counts
// only when the receipt has an annulment date.
std::map<int, TExtraReceiptBalance::TState> TExtraReceiptBalance::Read() const {
    std::map<int, TState> states;
    for (const auto& [id, before] : FHeld) {
        auto rows = FConnection.GetDataSet(
            "SELECT MOV_NLANC, ENT_CODIGO, COALESCE(MOV_VALOR, 0) AS VALOR,"
            " IIF(DATA_ANULACAO IS NULL, 0, COALESCE(MOV_VALOR_ANULADO, 0)) AS ANULADO,"
            " COALESCE(MOV_SALDO_UTILIZADO, 0) AS UTILIZADO"
            " FROM CON_LANC_MOV_EXTRA_RECEITA WHERE ID = :ID",
            false);
        rows->addParameter("ID", id).open();
        TClientDataSet& row = rows->DataSet();
        if (row.IsEmpty())
            continue;
        row.First();
        states[id] = {static_cast<int>(row.ValueByName("MOV_NLANC").AsInteger()),
                      static_cast<int>(row.ValueByName("ENT_CODIGO").AsInteger()),
                      row.ValueByName("VALOR").AsFloat(), row.ValueByName("ANULADO").AsFloat(),
                      row.ValueByName("UTILIZADO").AsFloat()};
    }
    return states;
}

// A receipt is refused when its use grew since it was held and now exceeds value less annulment.
// With value 100.00, annulled 20.00 and 70.00 used when held, 85.00 now is refused (8500 > 7000
// and 8500 > 8000), while 80.00 passes.
std::vector<std::string> TExtraReceiptBalance::Refusals() const {
    using namespace ExtraReceiptBalanceDetail;
    const auto money = [](double AValue) { return TConEmpenhoAnulacaoValidacao::FormatValor(AValue); };
    std::vector<std::string> refusals;
    for (const auto& [id, now] : Read()) {
        const auto held = FHeld.find(id);
        const bool grew = held == FHeld.end() || Cents(now.Used) > Cents(held->second.Used);
        // A receipt that was already over its balance does not block a save that leaves its use
        // equal or lowers it.
        if (!grew || Cents(now.Used) <= Cents(now.Value) - Cents(now.Annulled))
            continue;
        refusals.push_back("Receita Extra-Orçamentária - Lanç. n. " + std::to_string(now.Number) +
                           " da entidade: " + std::to_string(now.Entity) +
                           ". Valor: " + money(now.Value) + ". Anulado: " + money(now.Annulled) +
                           ". Utilizado: " + money(now.Used) +
                           ". O pagamento não pode utilizar mais que o saldo da receita.");
    }
    return refusals;
}

// Clears the status only when there is a refusal; with none, AErrors keeps whatever earlier checks
// put in it.
void TExtraReceiptBalance::AddOverdrawn(TReturnError& AErrors, const std::string& APath) const {
    for (const std::string& refusal : Refusals()) {
        AErrors.add(nullptr, APath, refusal);
        AErrors.status = false;
    }
}

std::string TExtraReceiptBalance::Overdrawn() const {
    std::string text;
    for (const std::string& refusal : Refusals()) text += (text.empty() ? "" : " ") + refusal;
    return text;
}

// Finds the accounts through the journal entries of the document and of its annulment, within the
// document's own exercise and entity. DISTINCT keeps an account with several rows to one place in
// the list.
std::vector<int> ExtraDocumentAccounts(IConnection& AConnection, const TBalanceOwner& ADocument,
                                       int AId) {
    // The table comes from the owner's declaration, never from a request.
    auto rows = AConnection.GetDataSet(
        "SELECT DISTINCT C.COC_CODIGO FROM " + ADocument.Table +
            " D JOIN CON_CC_LANCAMENTOS C ON (C.EXE_ANO = D.EXE_ANO AND C.ENT_CODIGO = D.ENT_CODIGO"
            " AND (C.ID_LVRDIARIO = D.ID_LVRDIARIO OR C.ID_LVRDIARIO = D.ID_LVRDIARIO_ANUL))"
            " WHERE D.ID = :ID AND C.COC_CODIGO IS NOT NULL ORDER BY C.COC_CODIGO",
        false);
    rows->addParameter("ID", AId).open();
    std::vector<int> accounts;
    auto& data = rows->DataSet();
    for (data.First(); !data.Eof(); data.Next())
        accounts.push_back(static_cast<int>(data.ValueByName("COC_CODIGO").AsInteger()));
    return accounts;
}

// The account list is read before anything is held, and the document's own row comes last.
// Reversing the two steps would break the order that other saves follow and could leave two of
// them waiting for each other.
void HoldExtraDocumentAccounts(IConnection& AConnection, const TBalanceOwner& ADocument, int AId) {
    TBalanceLock::HoldEach(AConnection, TBalanceOwners::BankAccount,
                           ExtraDocumentAccounts(AConnection, ADocument, AId));
    TBalanceLock::Hold(AConnection, ADocument, {TFieldValue(AId)});
}
