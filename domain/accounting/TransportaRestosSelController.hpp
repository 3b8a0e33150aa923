#pragma once
#include <string>

#include "domain/accounting/TransportaRestosselDAO.hpp"
#include "domain/accounting/TransportaRestosselsDetalhesConciliacao.hpp"
#include "framework/Connection.hpp"
#include "framework/ModelBase.hpp"

class TRequestContent;
class TLibFastReport;
struct TReportParams;

// The year-end carry-over of restos a pagar ("api/v1/torvane/contabil/importacaorestos"):
//   GET  /  the commitments the request's exercise can take (query "consolidado" required);
//   POST /  stores the chosen selection in a protocol and starts the "-importacaorestos" job,
//           answering the protocol at once.
// In the job, doSaveImportacao validates the selection, takes the import lock of the entities,
// carries each commitment over, releases the lock and answers the opening month's
// book-generation request as its success text. Report tag 402 (doPrint) lists the restos
// inscribed by funding source.
class TtransportaRestosSelController {
public:
    static void Registry();
    static TReturnError doSaveImportacao(TRequestContent& Req,
                                         TTransportaRestosselsDetalhesConciliacao& AModel,
                                         IConnection& Aconnection);
    // Every entry the selection breaks, at once; an exception gives ("undefined", message).
    static TReturnError validaImportacaoRestos(TTransportaRestosselDAO& ADAO,
                                               const TTransportaRestosselsDetalhesConciliacao& AModel,
                                               TRequestContent& Req, IConnection& Aconnection,
                                               const std::string& Aconsolidado);
    static void doPrint(TLibFastReport& objReport, TReportParams& AReportParams);
    // Registers doPrint as the print of its tag 402.
    static void RegisterReportOperations();
};

namespace TImportacaoTexts {
// The refusal of an import whose entity another import took between the check and the take.
std::string EntidadeOcupada(TImportLockDAO& ALock, TRequestContent& Req, int AEntidade);
// The command line of an import's job as it is logged: without the token.
std::string LoggedCommandLine(const std::string& ASwitch, const std::string& AProtocolId,
                              const std::string& ASistema, const std::string& AEntidade,
                              const std::string& ACompetencia, const std::string& AExercicio,
                              const std::string& AUsuario, const std::string& AConsolidado);
}  // namespace TImportacaoTexts
