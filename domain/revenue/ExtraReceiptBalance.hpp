#pragma once
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "domain/revenue/ConLancMovExtraVinc.hpp"
#include "framework/BalanceLock.hpp"
#include "framework/Connection.hpp"
#include "framework/ModelBase.hpp"

// An extra-budget document (a receipt or a movement, ADocument its owner: its table keyed by
// ID) whose annulment the database posts: the reverse of its bank rows, numbered within each
// account (schema/16_treasury_postings_extra_annulments.sql). Its annulment and the annulment's
// delete hold the accounts its rows and its annulment's rows are on, in code order, as the
// payments that number their postings hold them, and then the document itself: accounts first,
// as every save over the document's account takes them.
void HoldExtraDocumentAccounts(IConnection& AConnection, const TBalanceOwner& ADocument, int AId);
// The accounts alone, in code order: the first one a delete's owner key takes.
std::vector<int> ExtraDocumentAccounts(IConnection& AConnection, const TBalanceOwner& ADocument,
                                       int AId);

// What extra-budget payments paid out of a receipt (MOV_SALDO_UTILIZADO, which the links'
// trigger keeps as what the links to it use) and what its annulment took never come to more
// than its value. Every save that writes links holds the receipts they name, as the receipt's
// annulment and change hold it (TBalanceOwners::ExtraReceipt): the trigger then changes rows
// the save holds, and a save that waited reads what the other left. A save that adds to what
// is paid out of a receipt checks it before it commits.
class TExtraReceiptBalance {
public:
    using TLinks = std::vector<std::shared_ptr<TConLancMovExtraVinc>>;

    // Holds, in ID order, the stored receipts the links name (a receipt link: its number,
    // exercise and entity) and those the stored links of the payment AExt of exercise AYear and
    // entity AEntity name (0 for a payment not stored yet), and reads what was paid out of each.
    TExtraReceiptBalance(IConnection& AConnection, const TLinks& ALinks, int AExt, int AYear,
                         int AEntity);
    // The same for the stored links of the payment whose ID is AExtId.
    TExtraReceiptBalance(IConnection& AConnection, int AExtId);

    // Adds, under APath, the refusal of each held receipt that now has more paid out than it
    // did when held and more than its value less its annulment.
    void AddOverdrawn(TReturnError& AErrors, const std::string& APath) const;
    // The refusals of AddOverdrawn joined in one text; empty when there is none.
    std::string Overdrawn() const;

private:
    struct TState {
        int Number = 0;
        int Entity = 0;
        double Value = 0;
        double Annulled = 0;
        double Used = 0;
    };
    void HoldAll(std::vector<int> AIds);
    std::map<int, TState> Read() const;
    std::vector<std::string> Refusals() const;

    IConnection& FConnection;
    std::map<int, TState> FHeld;
};
