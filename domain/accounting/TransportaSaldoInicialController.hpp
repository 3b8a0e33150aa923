#pragma once
#include <string>

#include "domain/accounting/TransportaSaldoInicialDAO.hpp"
#include "domain/accounting/TransportaSaldoinicial.hpp"
#include "framework/Connection.hpp"
#include "framework/ModelBase.hpp"

class TRequestContent;
class TLibFastReport;
struct TReportParams;

// The opening-balance import ("api/v1/torvane/contabil/importacaosaldosiniciais"):
//   GET  /verificaProtocolo  whether the opening month (0) of the request's entity and
//                            exercise was sent to the audit court: {"protocolo": Boolean};
//   POST /                   stores the request in a protocol and starts the
//                            "-importacaosaldosiniciais" job, answering the protocol at once.
// In the job, doSaveImportacao validates the import's entities, copies the source breakdowns,
// takes the import lock (shared with the restos carry-over), imports each entity, releases the
// lock (also when the work fails) and names the inconsistency report (tag 367, doPrint) when
// there is something to show.
class TTransportaSaldoInicialController {
public:
    static void Registry();
    static TReturnError doSaveImportacao(TRequestContent& Req, TTransportaSaldoinicial& AModel,
                                         IConnection& Aconnection, const std::string& AidProtocol);
    // Every entity's refusal at once; an exception gives ("undefined", message).
    static TReturnError validaImportacaoSaldos(TTransportaSaldoInicialDAO& ADAO,
                                               IConnection& Aconnection,
                                               const std::string& Aconsolidado,
                                               TRequestContent& Req);
    static void doPrint(TLibFastReport& objReport, TReportParams& AReportParams);
    // Registers doPrint as the print of its tag 367.
    static void RegisterReportOperations();
};
