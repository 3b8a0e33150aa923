#pragma once
#include "domain/liquidation/ConAdiantamento.hpp"
#include "framework/ModelBase.hpp"

// The advances and their accountability, "api/v1/torvane/contabil/adiantamento": the list, the
// detail with the accountability's documents, the documents' list, the direct save of an
// advance, the save of its accountability (the stored advance's documents replaced) and the
// clearing of the accountability. The advance row itself is never deleted here.
class TConAdiantamentoController {
public:
    static void Registry();

    // Every rule the direct save of an advance breaks. AGivenTipo tells whether the body named
    // the kind of advance ("adtTipo"; 0 is consumables).
    static TReturnError validaAdiantamento(const TConAdiantamentosDetalhe& AModel, bool AGivenTipo);
    // Every rule the accountability breaks, against the value of the stored advance
    // (AValorAdiantamento); sets the model's valorPrestacaoContas to its documents' sum.
    static TReturnError validaPrestacaoContas(TConAdiantamentosDetalhe& AModel,
                                              double AValorAdiantamento);
};
