#include "framework/BalanceLock.hpp"

#include <chrono>
#include <stdexcept>

#include "framework/DatabaseSlots.hpp"
#include "framework/TurnLines.hpp"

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

TTurn::TTurn(const TBalanceOwner& AOwner, const std::vector<TFieldValue>& AKey) {
    FKey = AOwner.Table;
    for (const TFieldValue& value : AKey) FKey += "|" + (value.IsNull() ? "-" : value.AsString());
    Wait(TWaiting::WithoutSlot);
}

TTurn::TTurn(const std::string& ALine, size_t AWidth, TWaiting AWaiting)
    : FKey("saves|" + ALine), FWidth(AWidth) {
    if (FWidth == 0)
        throw std::logic_error("A fila de " + ALine + " precisa de ao menos um lugar.");
    Wait(AWaiting);
}

void TTurn::Wait(TWaiting AWaiting) {
    FTicket = TTurnLines::Join(FKey);
    const auto await = [&] {
        // Out of patience, the ticket is out of the line, which moves on without it.
        if (!TTurnLines::Await(FKey, FTicket, FWidth, kPatience))
            throw std::runtime_error(kBusy);
        FHeld = true;
    };
    try {
        if (AWaiting == TWaiting::KeepingSlot)
            await();
        else
            TDatabaseSlots::WaitWithoutSlot(await);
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
    TTurnLines::Leave(FKey, FTicket);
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
