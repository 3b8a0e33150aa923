#pragma once
#include "framework/Connection.hpp"

// What a restos liquidation, or the processed share of a restos commitment, has left: read from
// the documents stored under its keys, so that it moves with every save, annulment and delete
// of them. The saves that spend it read it in their transaction while they hold its row
// (framework/BalanceLock).
namespace TRestosBalances {

// A liquidation of a restos commitment (commitment number and year, liquidation number) in an
// exercise and entity; liquidation 0 is the commitment's processed share.
struct TLiquidationKey {
    int Exercicio = 0;
    int Entidade = 0;
    int Empenho = 0;
    int EmpAno = 0;
    int Liquidacao = 0;

    auto operator<=>(const TLiquidationKey&) const = default;
};

// What the liquidation has open, to pay or to annul: its value, less the annulments users
// entered, less what its ordinary payments paid net of their annulments, less its retention
// payments (an annulment of one annuls the liquidation itself, automatically). The rows of
// payment ASkipPayment (above 0) count as not stored: it is being changed. 0 without rows.
double LiquidationOpen(IConnection& AConnection, const TLiquidationKey& AKey, int ASkipPayment = 0);
// Whether a payment row of AKey pays the commitment's processed share: liquidation 0, or a
// number no restos liquidation of the exercise has (a liquidation of the commitment's own year,
// carried in with the processed share).
bool PaysProcessedShare(IConnection& AConnection, const TLiquidationKey& AKey);
// What the commitment's processed share has open to pay: its sources' processed amounts, less
// what its annulments took of them, less what the payment rows of the share
// (PaysProcessedShare) paid net of their annulments, the rows of ASkipPayment left out. The
// liquidation of AKey is not read.
double ProcessedOpen(IConnection& AConnection, const TLiquidationKey& AKey, int ASkipPayment = 0);
// What a payment of AKey may take: LiquidationOpen of a restos liquidation; for liquidation 0,
// ProcessedOpen; for a liquidation of the commitment's own year, what it had open at that
// year's close less what the restos payments since paid of it, within ProcessedOpen (0 when
// that year has no such liquidation).
double Payable(IConnection& AConnection, const TLiquidationKey& AKey, int ASkipPayment = 0);

}  // namespace TRestosBalances
