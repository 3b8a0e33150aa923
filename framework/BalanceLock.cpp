#include "framework/BalanceLock.hpp"

#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <deque>
#include <map>
#include <mutex>
#include <stdexcept>

#include "framework/DatabaseSlots.hpp"

namespace TBalanceOwners {
const TBalanceOwner Appropriation{"TBO_DESPESA", {"DES_CODREDUZIDO", "EXE_ANO", "ENT_CODIGO"}};
const TBalanceOwner Commitment{"CON_EMPENHO", {"EMP_N_EMPENHO", "EXE_ANO", "ENT_CODIGO"}};
const TBalanceOwner CommitmentById{"CON_EMPENHO", {"ID"}};
const TBalanceOwner Liquidation{"CON_LIQUIDACAO",
                                {"EMP_N_EMPENHO", "LIQ_NUMERO", "EXE_ANO", "ENT_CODIGO"}};
const TBalanceOwner Payment{"CON_PAGAMENTO", {"ID"}};
const TBalanceOwner RevenueEntry{"CON_LANC_RECEITA", {"REC_NLANC", "EXE_ANO", "ENT_CODIGO"}};
const TBalanceOwner ExtraReceipt{"CON_LANC_MOV_EXTRA_RECEITA", {"ID"}};
const TBalanceOwner ExtraMovement{"CON_LANC_MOVIMENTO_EXTRA", {"ID"}};
const TBalanceOwner BankAccount{"CON_CONTA_CORRENTE", {"COC_CODIGO"}};
const TBalanceOwner RestosCommitment{"CON_EMPENHO_RESTOS",
                                     {"EMP_N_EMPENHO", "EMP_ANO", "EXE_ANO", "ENT_CODIGO"}};
const TBalanceOwner RestosCommitmentById{"CON_EMPENHO_RESTOS", {"ID"}};
const TBalanceOwner RestosLiquidation{
    "CON_LIQUIDACAO_RESTOS", {"EMP_N_EMPENHO", "LIQ_NUMERO", "EMP_ANO", "EXE_ANO", "ENT_CODIGO"}};
const TBalanceOwner RestosPayment{"CON_PAGAMENTO_RESTOS", {"ID"}};
}  // namespace TBalanceOwners

namespace TBalanceLock {

namespace {
const char* const kBusy = "Outra gravação está usando este saldo. Tente novamente em instantes.";
constexpr auto kPatience = std::chrono::seconds(60);
}  // namespace

// The requests in line for one turn, the first ones holding it; Moved wakes its waiters only,
// so that a line's move never wakes the requests of all the others.
struct TLine {
    std::deque<unsigned long long> Tickets;
    std::condition_variable Moved;
};

// The lines of the turns. A line goes from the map when it empties (no one waits on it then).
struct TTurns {
    std::mutex Lock;
    std::map<std::string, TLine> Lines;
    unsigned long long LastTicket = 0;
};

TTurns& Turns() {
    static TTurns turns;
    return turns;
}

TTurn::TTurn(const TBalanceOwner& AOwner, const std::vector<TFieldValue>& AKey) {
    FKey = AOwner.Table;
    for (const TFieldValue& value : AKey) FKey += "|" + (value.IsNull() ? "-" : value.AsString());
    Wait();
}

TTurn::TTurn(const std::string& ALine, size_t AWidth) : FKey("saves|" + ALine), FWidth(AWidth) {
    if (FWidth == 0)
        throw std::logic_error("A fila de " + ALine + " precisa de ao menos um lugar.");
    Wait();
}

namespace {
// Whether ATicket is among the first AWidth of ALine.
bool AmongFirst(const std::deque<unsigned long long>& ALine, unsigned long long ATicket,
                size_t AWidth) {
    const size_t shown = std::min(AWidth, ALine.size());
    return std::find(ALine.begin(), ALine.begin() + static_cast<std::ptrdiff_t>(shown),
                     ATicket) != ALine.begin() + static_cast<std::ptrdiff_t>(shown);
}

// Takes ATicket out of ALine's line (the line, when it empties, out of the map) and wakes the
// ones still in it. The caller holds the lock, which this gives up.
void LeaveLine(TTurns& ATurns, std::unique_lock<std::mutex>& ALock, const std::string& ALine,
               unsigned long long ATicket) {
    const auto found = ATurns.Lines.find(ALine);
    if (found == ATurns.Lines.end())
        return;
    auto& tickets = found->second.Tickets;
    tickets.erase(std::find(tickets.begin(), tickets.end(), ATicket));
    if (tickets.empty()) {
        ATurns.Lines.erase(found);
        return;
    }
    // Notified under the lock: the line cannot go from the map before its waiters woke.
    found->second.Moved.notify_all();
    ALock.unlock();
}
}  // namespace

void TTurn::Wait() {
    TTurns& turns = Turns();
    {
        std::lock_guard guard(turns.Lock);
        FTicket = ++turns.LastTicket;
        turns.Lines[FKey].Tickets.push_back(FTicket);
    }
    try {
        TDatabaseSlots::WaitWithoutSlot([&] {
            std::unique_lock lock(turns.Lock);
            TLine& line = turns.Lines[FKey];
            if (line.Moved.wait_for(lock, kPatience,
                                    [&] { return AmongFirst(line.Tickets, FTicket, FWidth); })) {
                FHeld = true;
                return;
            }
            // Out of patience: out of the line, which moves on without this request.
            LeaveLine(turns, lock, FKey, FTicket);
            throw std::runtime_error(kBusy);
        });
    } catch (...) {
        // The turn came but no slot did: the next in line takes it.
        Leave();
        throw;
    }
}

void TTurn::Leave() {
    if (!FHeld)
        return;
    FHeld = false;
    TTurns& turns = Turns();
    std::unique_lock lock(turns.Lock);
    // One of the first FWidth, not always the first: a wider line's turns end in any order.
    LeaveLine(turns, lock, FKey, FTicket);
}

TTurn::~TTurn() {
    Leave();
}

void Hold(IConnection& AConnection, const TBalanceOwner& AOwner,
          const std::vector<TFieldValue>& AKey) {
    if (!AConnection.InTransaction())
        throw std::logic_error("O saldo só pode ser reservado dentro de uma gravação.");
    if (AKey.size() != AOwner.KeyColumns.size())
        throw std::logic_error("Chave incompleta para reservar o saldo de " + AOwner.Table + ".");
    std::string sql = "SELECT 1 AS HELD FROM " + AOwner.Table + " WHERE ";
    for (size_t i = 0; i < AKey.size(); ++i)
        sql += (i ? " AND " : "") + AOwner.KeyColumns[i] + " = :K" + std::to_string(i);
    sql += " WITH LOCK";
    const auto until = std::chrono::steady_clock::now() + kPatience;
    for (;;) {
        try {
            // The rows are locked as they are fetched: open() reads them all.
            auto rows = AConnection.GetDataSet(sql, false);
            for (size_t i = 0; i < AKey.size(); ++i)
                rows->addParameter("K" + std::to_string(i), AKey[i]);
            rows->open();
            // The bank postings written since the account was last held are added into its
            // days now, while no other save can (TORVANE_SALDO_BANCO_JUNTA).
            if (&AOwner == &TBalanceOwners::BankAccount && !rows->DataSet().IsEmpty())
                AConnection.ExecuteSql("EXECUTE PROCEDURE TORVANE_SALDO_BANCO_JUNTA(?)", {AKey[0]});
            return;
        } catch (const TDatabaseError& e) {
            // Another transaction held the rows: it changed them and ended (an update
            // conflict), or it still holds them after the engine's wait. The next try reads
            // their newest version.
            if (!e.IsLockConflict())
                throw;
            if (std::chrono::steady_clock::now() >= until)
                throw std::runtime_error(kBusy);
        }
    }
}

void HoldEach(IConnection& AConnection, const TBalanceOwner& AOwner, std::vector<int> AKeys) {
    std::sort(AKeys.begin(), AKeys.end());
    AKeys.erase(std::unique(AKeys.begin(), AKeys.end()), AKeys.end());
    for (const int key : AKeys) Hold(AConnection, AOwner, {TFieldValue(key)});
}

void StartHolding(IConnection& AConnection, const TBalanceOwner& AOwner,
                  const std::vector<TFieldValue>& AKey) {
    if (!AConnection.Starttransaction())
        throw std::runtime_error("Falha ao iniciar a gravação.");
    Hold(AConnection, AOwner, AKey);
}

std::vector<TFieldValue> KeyOfId(IConnection& AConnection, const TBalanceOwner& AOwner, int AId,
                                 const std::string& ATable) {
    if (ATable.empty() && AOwner.KeyColumns == std::vector<std::string>{"ID"})
        return {TFieldValue(AId)};
    std::string columns;
    for (const std::string& column : AOwner.KeyColumns)
        columns += (columns.empty() ? "" : ", ") + column;
    auto row = AConnection.GetDataSet(
        "SELECT " + columns + " FROM " + (ATable.empty() ? AOwner.Table : ATable) + " WHERE ID = :ID",
        false);
    row->addParameter("ID", AId);
    row->open();
    std::vector<TFieldValue> key;
    const bool found = !row->DataSet().IsEmpty();
    for (const std::string& column : AOwner.KeyColumns)
        key.push_back(found ? row->DataSet().ValueByName(column) : TFieldValue());
    return key;
}

}  // namespace TBalanceLock
