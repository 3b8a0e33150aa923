#pragma once
#include "domain/revenue/ConLancReceitaAnulacao.hpp"
#include "framework/Connection.hpp"
#include "framework/ModelBase.hpp"

struct TKvDadosCompetencia;

// The annulments of revenue entries, "api/v1/torvane/contabil/lancreceitaanulacao/": the list,
// the detail with the sources of the entry available for annulment, the save (validated, every
// failing rule answered at once; the annulment, on insert its source rows, and its posting for
// book generation, code 9, in one transaction: a failure leaves nothing) and the delete (after
// its checks, with its source rows). The printed note is report tag 156
// (ConLancReceitaAnulacaoPrint).
class TConlancReceitaAnulacaoController {
public:
    static void Registry();

    // Every rule the annulment breaks into AErrors (status false when there is one), for the
    // request's exercise and month (ADados). A new annulment ("ranuCodigo" below 1) must also
    // fit in the balance of its entry and not be dated before it.
    static void validaAnulacaoReceita(const TConLancReceitaAnulacaosDetalhe& AModel,
                                      const TKvDadosCompetencia& ADados, IConnection& AConnection,
                                      TReturnError& AErrors);
};
