#pragma once
#include "framework/Connection.hpp"

class THorseRequest;
class TRequestContent;
struct TConLiquidacaoRestos;
struct TConLiquidacaoRestosDetalhe;

// The withholdings (consignações) of a restos liquidation: what the save of a new liquidation
// books for them and what its delete removes. The retained amount is settled at once by a
// retention payment of the restos commitment (numbered -1, -2, ... within it) with its payment
// order of kind 2 and its liquidation row; each withholding becomes an extra-budget receipt
// ("receita_extra") or a budget revenue entry ("receita_orcamentaria") of kind "C", written by
// the revenue area's withholding savers, with the bank rows the body gave for it, and a source
// row of the payment. Everything runs on the caller's connection inside the caller's
// transaction; a failing or refused step raises and the caller rolls the whole save back. The
// restos liquidation reaches these through TRestosLiquidationLaterCalls (bound in
// TRegisterRouters::BindEntryPoints).
class TRestosLiquidationWithholdings {
public:
    // The withholdings of a new liquidation, after the liquidation and its parts were saved
    // (AModel holds the stored keys and its first funding source). The withholdings come back
    // as stored (numbers, ids, payment order, bank rows) and the model's IdPagamentoRetencao,
    // pagNumero and pagValorRetencao name the retention payment. A liquidation without
    // withholdings books nothing. ASnapshot is the save's request snapshot.
    static void GeraRetencoes(TConLiquidacaoRestosDetalhe& AModel, THorseRequest& Req,
                              TRequestContent& ASnapshot, IConnection& AConnection);

    // What the save of the stored liquidation ALiquidacao booked for its withholdings: the bank
    // rows of its receipts and revenue entries, the untied withholdings themselves, and its
    // retention payments with their source rows, liquidation rows and payment orders.
    static void ExcluiRetencoes(const TConLiquidacaoRestos& ALiquidacao, TRequestContent& ASnapshot,
                                IConnection& AConnection);
};
