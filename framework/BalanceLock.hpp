#pragma once
#include <cstddef>
#include <string>
#include <vector>

#include "framework/Connection.hpp"

// A balance (what an appropriation has free, what a commitment has left to liquidate, what a
// liquidation has left to pay, what a document has left to annul) is checked and spent in one
// transaction while the row that owns it is locked. Two saves that spend one balance then run
// one after the other: the second waits for the first to end, reads the balance the first
// left, and passes or gets its own balance message. Every flow takes its lock here, before it
// reads the balance, and keeps it until its transaction ends.
struct TBalanceOwner {
    std::string Table;
    std::vector<std::string> KeyColumns;  // compared with the key values, in this order
};

// The rows that own the balances the saves spend.
namespace TBalanceOwners {
// An appropriation: its free balance, spent by commitments (TBO_DESPESA by its reduced code).
extern const TBalanceOwner Appropriation;
// A commitment: what is left to liquidate and to annul (CON_EMPENHO by its number).
extern const TBalanceOwner Commitment;
// The same row by its ID.
extern const TBalanceOwner CommitmentById;
// A liquidation: what is left to pay and to annul (CON_LIQUIDACAO by its number and its
// commitment's).
extern const TBalanceOwner Liquidation;
// A payment: what is left to annul (CON_PAGAMENTO by ID).
extern const TBalanceOwner Payment;
// A budget revenue entry: what is left to annul (CON_LANC_RECEITA by its number).
extern const TBalanceOwner RevenueEntry;
// An extra-budget receipt: what stays of it, never below what was paid out of it
// (CON_LANC_MOV_EXTRA_RECEITA by ID).
extern const TBalanceOwner ExtraReceipt;
// An extra-budget movement: what of its value may be annulled (CON_LANC_MOVIMENTO_EXTRA by ID).
extern const TBalanceOwner ExtraMovement;
// A bank account: the balance of its sources, spent by debits (CON_CONTA_CORRENTE by its code).
extern const TBalanceOwner BankAccount;
// A restos commitment: what is left to liquidate, to annul and, of its processed share, to pay
// (CON_EMPENHO_RESTOS by its number and year).
extern const TBalanceOwner RestosCommitment;
// The same row by its ID.
extern const TBalanceOwner RestosCommitmentById;
// A restos liquidation: what is left to pay and to annul (CON_LIQUIDACAO_RESTOS by its number
// and its commitment's number and year).
extern const TBalanceOwner RestosLiquidation;
// A restos payment: its annulment (CON_PAGAMENTO_RESTOS by ID).
extern const TBalanceOwner RestosPayment;
}  // namespace TBalanceOwners

namespace TBalanceLock {

// Locks the rows of AOwner whose key columns equal AKey in AConnection's transaction, which
// must be open; they stay locked until it ends. While another transaction holds them this
// waits, and once that one ended it locks the rows as that one left them. A key that matches
// no row locks nothing (the save's own checks refuse it). After a minute of waiting it raises
// "Outra gravação está usando este saldo. Tente novamente em instantes.". Holding a bank
// account adds the postings written since into its days (TORVANE_SALDO_BANCO_JUNTA).
void Hold(IConnection& AConnection, const TBalanceOwner& AOwner,
          const std::vector<TFieldValue>& AKey);

// Holds, as Hold does, the rows of AOwner (keyed by one column) whose keys are AKeys, each once
// and in key order: saves that hold several rows of one owner take them in that order, so two
// of them over the same rows never wait for each other crosswise.
void HoldEach(IConnection& AConnection, const TBalanceOwner& AOwner, std::vector<int> AKeys);

// A save's turn on one balance among the requests this server serves. The saves of one owner's
// row (the commitments of one appropriation, say) take it one at a time, in the order they came,
// before they open their connection: those waiting hold no database slot (TDatabaseSlots, given
// back meanwhile when held) and no attachment waiting on the row, so the liquidations and
// payments behind them still find a slot. The turn only orders: the row's lock (Hold, taken
// after it) still guards the balance against every other transaction, other processes' among
// them. Given back when destroyed (Leave gives it back earlier, once the save's transaction
// ended); after a minute of waiting it raises "Outra gravação está usando este saldo. Tente
// novamente em instantes.".
// The second form is a line of the saves of one kind (ALine, a name of the caller's own) whose
// first AWidth requests hold their turns together: the kind's saves enter their transactions (or
// write) at most AWidth at a time, in the order they came, the others waiting as above. Taken
// after the save holds its balances' rows (the commitments and liquidations), the turn waits in
// the save's transaction keeping its database slot (TWaiting::KeepingSlot), so those waiting so
// never outnumber the slots; a save still waiting for its row (one another process holds, say)
// then keeps no place in the line from the saves of other rows.
// A line of saves of one kind (TTurn's second form): its name and how many of its saves hold
// their turns together.
struct TLine {
    const char* Name;
    size_t Width;
};

// How a turn waits: giving back its database slot (a save before its transaction) or keeping
// it (a save in its transaction, holding its rows).
enum class TWaiting { WithoutSlot, KeepingSlot };

class TTurn {
public:
    TTurn(const TBalanceOwner& AOwner, const std::vector<TFieldValue>& AKey);
    TTurn(const std::string& ALine, size_t AWidth,
          TWaiting AWaiting = TWaiting::WithoutSlot);
    explicit TTurn(const TLine& ALine, TWaiting AWaiting = TWaiting::WithoutSlot)
        : TTurn(ALine.Name, ALine.Width, AWaiting) {}
    ~TTurn();
    TTurn(const TTurn&) = delete;
    TTurn& operator=(const TTurn&) = delete;
    void Leave();

private:
    void Wait(TWaiting AWaiting);

    std::string FKey;
    size_t FWidth = 1;
    unsigned long long FTicket = 0;
    bool FHeld = false;
};

// Starts the save's transaction ("Falha ao iniciar a gravação." when it cannot) and holds the
// rows of AOwner in it, as Hold does.
void StartHolding(IConnection& AConnection, const TBalanceOwner& AOwner,
                  const std::vector<TFieldValue>& AKey);

// The key of AOwner's row, read from the row whose ID is AId in ATable (AOwner's own table when
// empty; another table must carry the key columns under their names): a delete holds the
// balance of the record it deletes or of the record it hangs on. Nulls, which lock nothing,
// when there is no such row. An owner keyed by its own ID is AId itself, read from nothing.
std::vector<TFieldValue> KeyOfId(IConnection& AConnection, const TBalanceOwner& AOwner, int AId,
                                 const std::string& ATable = {});

}  // namespace TBalanceLock
