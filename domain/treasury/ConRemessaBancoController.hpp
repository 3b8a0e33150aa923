#pragma once
#include "domain/treasury/ConRemessaBanco.hpp"
#include "framework/Connection.hpp"
#include "framework/ModelBase.hpp"
#include "server/core/ReportParams.hpp"

class THorseRequest;
class TLibFastReport;

// The bank remittances under "api/v1/torvane/contabil/banco/remessa/": list, detail with the
// items, the liquidations available for a new remittance, the remittance file as a download,
// save with its items (one transaction; an update replaces the stored items by the body's) and
// delete with its items. And the print of a remittance's liquidations, report tag 417
// ("Rel_LiquidacaoRemessa.fr3", dataset "frxCds_Padrao").
class TConRemessaBancoController {
public:
    static void Registry();

    // Every rule of a save, each refusal an entry (the remittance's first, then each item's in
    // array order). The amount paid of an item is compared with what its liquidation still has
    // available in the database. A date that is no date ends the checks with its message.
    static TReturnError validaRemessa(const TConRemessaBancoDetalhe& AModel,
                                      IConnection& Aconnection, THorseRequest& Req);

    static void doPrint(TLibFastReport& objReport, TReportParams& AReportParams);
    // Registers doPrint as the print of its tag 417.
    static void RegisterReportOperations();
};
