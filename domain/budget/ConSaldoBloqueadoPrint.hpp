#pragma once
#include <string>

#include "framework/DataSet.hpp"
#include "framework/HttpClient.hpp"

class TLibFastReport;
struct TReportParams;

// The two prints of blocked balances, run by the report job:
//   tag 125, the receipt of one block or release ("comprovantebloqueio.fr3"): dataset
//       "frxCds_Padrao" (the movement "tipoBloqueio"/"nlanc1", main) and "frxContInt" (the
//       quotations of the integration server matching the current row's CDCOTACAO), variables
//       "BLOQUEIO" (the type) and "INTEGRACAO_INTERNO" (whether the row came from a quotation of
//       the internal-control module, set as the receipt's rows scroll);
//   tag 218, the statement of one appropriation ("RelExtratoBloqueio.fr3"): dataset "cdsDotacao"
//       (the appropriation "desp1" with its values between "dataInicial" and "dataFinal") and
//       its detail "cdsBloqueio" (the appropriation's movements).
// The written file's path is left in AReportParams' response.
namespace TConSaldoBloqueadoPrint {

constexpr const char* kQuotationRoute = "api/v1/torvane/integracao/share/contabil/gcotacao";
constexpr int kIntegrationSystem = 8;

// Sends the prepared quotation call (its address is not closed with a slash, the header
// "exercicio" holds AExercicio) and loads the answer's "data" into ARows.
void GetCotacoes(TRecSendRequest AParams, int AExercicio, TClientDataSet& ARows);

void doPrint(TLibFastReport& objReport, TReportParams& AReportParams);
void doPrintExtrato(TLibFastReport& objReport, TReportParams& AReportParams);

// Registers the prints of tags 125 and 218.
void RegisterReportOperations();

}  // namespace TConSaldoBloqueadoPrint
