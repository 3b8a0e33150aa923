#pragma once
#include <string>
#include <vector>

#include "framework/Connection.hpp"

// What the children of a stored document already took of it, read from the children
// themselves: a change of the document's value may not go below it. The saves read it while
// they hold the document's balance (framework/BalanceLock), so a child saved meanwhile is seen,
// and a child that waited for the change sees the new value.
namespace TChangeFloor {

// One kind of child and what its rows took in cents: "liquidado", "pago" or "anulado".
struct TTaken {
    std::string What;
    long long Cents = 0;
};

// A commitment of the year (number, exercise, entity): its liquidations net of their
// annulments, and its own annulments.
std::vector<TTaken> OfCommitment(IConnection& AConnection, int ANumber, int AYear, int AEntity);

// A liquidation of the year (its commitment's number, its number, exercise, entity): its
// payments net of their annulments, and its own annulments.
std::vector<TTaken> OfLiquidation(IConnection& AConnection, int ACommitment, int ANumber,
                                  int AYear, int AEntity);

// A payment of the year (by ID): its annulments.
std::vector<TTaken> OfPayment(IConnection& AConnection, int AId);

// A budget revenue entry (number, exercise, entity): its annulments, without sign.
std::vector<TTaken> OfRevenueEntry(IConnection& AConnection, int ANumber, int AYear, int AEntity);

// A restos commitment (by ID): its liquidations of the exercise net of their annulments, what
// payments of its processed share paid net of their annulments, and its cancellations.
std::vector<TTaken> OfRestosCommitment(IConnection& AConnection, int AId);

// A restos liquidation (exercise, entity, its commitment's number and year, its number): its
// payments net of their annulments (its retention payments whole), and its users' annulments
// (those a retention payment's annulment wrote are part of that payment's net).
std::vector<TTaken> OfRestosLiquidation(IConnection& AConnection, int AYear, int AEntity,
                                        int ACommitment, int ACommitmentYear, int ANumber);

// A restos payment (by ID): its annulment, kept on the payment row.
std::vector<TTaken> OfRestosPayment(IConnection& AConnection, int AId);

// An extra-budget receipt of the year (number, exercise, entity): what the extra-budget
// payments linked to it paid net of their annulments, and its own annulment.
std::vector<TTaken> OfExtraReceipt(IConnection& AConnection, int ANumber, int AYear, int AEntity);

// The refusal of AValue (cut to cents, without sign) when it is below what ATaken took
// together, empty otherwise: "O valor não pode ser menor que o já liquidado (800,00).", the
// kinds that took anything named together ("liquidado e anulado", "liquidado, pago e anulado")
// with their total.
std::string Refusal(double AValue, const std::vector<TTaken>& ATaken);

}  // namespace TChangeFloor
