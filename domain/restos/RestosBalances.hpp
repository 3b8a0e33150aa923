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
// What a payment of AKey may take: LiquidationOpen; for liquidation 0, what the commitment's
// processed share has open to pay: its sources' processed amounts, less what its annulments took
// of them, less what payments of the share paid net of their annulments, the rows of
// ASkipPayment left out.
double Payable(IConnection& AConnection, const TLiquidationKey& AKey, int ASkipPayment = 0);

}  // namespace TRestosBalances
