#pragma once
#include <vector>

#include "domain/liquidation/ConLiquidacao.hpp"
#include "framework/Connection.hpp"

class THorseRequest;
struct TConEmpenhoAnulacao;
struct TConLiquidacaoAnulacao;

// The automatic annulment of the discount the invoices of a new liquidation grant, inside the
// liquidation save's transaction: for a commitment that is not ordinary a liquidation annulment
// ("L") with its funding sources and invoice annulments, and for every commitment the annulment
// of the commitment ("L") with its funding sources. The entity's setting
// nao_gerar_anulacao_desconto turns it off.
class TLiquidationDiscountAnnulment {
public:
    // AValue to annul, ATipoEmpenho the commitment's type (1 ordinary).
    static void geraAnulacaoDesconto(TConLiquidacaoDetalhe& AModel, double AValue,
                                     int ATipoEmpenho, THorseRequest& Req,
                                     IConnection& AConnection);
    static void geraAnulacaoEmpenhoDesconto(TConLiquidacaoDetalhe& AModel, double AValue,
                                            int ATipoEmpenho, THorseRequest& Req,
                                            IConnection& AConnection);
    // One row per funding source of the liquidation; AValue divided among them in proportion
    // to their values (equally when they have none), the remainder of the cents on the last.
    static void geraFontesAnulacaoEmpenho(TConLiquidacaoDetalhe& AModel,
                                          const TConEmpenhoAnulacao& AAnulacao, double AValue,
                                          IConnection& AConnection);
    static void geraFontesAnulacaoLiquidacao(TConLiquidacaoDetalhe& AModel,
                                             const TConLiquidacaoAnulacao& AAnulacao,
                                             double AValue, THorseRequest& Req,
                                             IConnection& AConnection);
    // One invoice annulment per invoice of the liquidation that grants a discount.
    static void geraAnulacoesNotaFiscal(TConLiquidacaoDetalhe& AModel,
                                        const TConLiquidacaoAnulacao& AAnulacao,
                                        IConnection& AConnection);

    // The shares of AValue for sources of the values AWeights, as described above.
    static std::vector<double> Shares(double AValue, const std::vector<double>& AWeights);
};
