#pragma once
#include "domain/liquidation/ConLiquidacao.hpp"
#include "framework/Connection.hpp"

class THorseRequest;

// The automatic annulment of the discount the invoices of a new liquidation grant, inside the
// liquidation save's transaction: for a commitment that is not ordinary a liquidation annulment
// ("L") with its funding sources and invoice annulments, and for every commitment the annulment
// of the commitment ("L") with its funding sources. The entity's setting
// nao_gerar_anulacao_desconto turns it off.
class TLiquidationDiscountAnnulment {
public:
    // AValue to annul, ATipoEmpenho the commitment's type (1 ordinary). The funding sources of
    // each annulment share AValue in proportion to the liquidation's sources (equally when they
    // have no value), the remainder of the cents on the last; one invoice annulment goes with
    // each invoice that grants a discount.
    static void geraAnulacaoDesconto(TConLiquidacaoDetalhe& AModel, double AValue, int ATipoEmpenho,
                                     THorseRequest& Req, IConnection& AConnection);
};
