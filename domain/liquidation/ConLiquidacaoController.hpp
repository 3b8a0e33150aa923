#pragma once
#include "domain/liquidation/ConLiquidacao.hpp"
#include "framework/Connection.hpp"
#include "framework/EntryPoint.hpp"
#include "server/core/AccessTypes.hpp"

class THorseRequest;
class THorseResponse;

// The liquidation routes under "api/v1/torvane/contabil/liquidacao": the paged list, the detail
// with every part the liquidation screen edits, the receipt of a creditor's EFD-Reinf event,
// the save of a liquidation with every part it carries, in one transaction, posted under code
// 13 and handed to the e-Sfinge export after the commit, and the delete with everything the
// save made. A liquidation is always filed under the request's entity and exercise.
class TConLiquidacaoController {
public:
    static void Registry();

    // The withholdings of the liquidation AKeys name ("empNEmpenho", "liqNumero", "empAno")
    // into the detail's receita_extra and receita_orcamentaria: the
    // revenue entries and extra-budget receipts belong to an area after this one, which binds
    // it.
    static inline TEntryPoint<void(TConLiquidacaoDetalhe& ADetalhe, THorseRequest& Req,
                                   const TQueryDict& AKeys, IConnection& AConnection)>
        ListaRetencoes{"A consulta das retenções da liquidação"};
};
