#pragma once
#include <string>

#include "reports/engine/ReportPrint.hpp"

// The three prints of commitment notes, run by the report job under
// (tags 15, 195 and 376):
//   tag 15, the commitment note ("nota_empenho.fr3"): "frxDBD_Nota" (the notes, main),
//       "cds_fonte_rec" (sources), "frxDBReq" (requisitions), "frxDBreservaDotacao" (reserves);
//       variables "CABECALHO_REL", "NRPROCESSO", "NRATA";
//   tag 195, the cover of the expense process ("CapaProcessoDespesa.fr3"): the same datasets
//       plus "cdsPrevPag" (payment forecasts); variables "Str_Titulo_Relatorio",
//       "CAPA_EMP_CABECALHO", "NRPROCESSO", "NRATA";
//   tag 376, the note of requisitions ("nota_empenho_contrato.fr3"): "frxDBD_Nota" and
//       "frxDBRequisicao" (requisition and contract items); the filter's tipoCredor1 is 1 and
//       tEmpRelatorio 0 whatever the request sent.
// The detail datasets and the note's signatories ("frxDBAssinaturasNota", of the note's organ
// and unit) are queried again for each note. The licitation process and minute numbers
// ("NRPROCESSO", "NRATA", tags 15 and 376) come from procurement's remote query
// (system 8, "api/v1/torvane/execute"); a note whose licitation is not in its answer prints
// them empty. Other tags print nothing.
namespace TConEmpenhoPrint {

constexpr const char* kExecuteRoute = "api/v1/torvane/execute";
constexpr int kIntegrationSystem = 8;

// The remote query of the licitations; tag 15 keeps the minutes (type "Ata" or none).
std::string LicitacaoQuery(int ATag);

void doPrint(TLibFastReport& objReport, TReportParams& AReportParams);

// Adds "frxDBAssinaturasNota", a detail of AMaster: the signatories of the report's tag for
// the organ and unit in the parameters' org_orgao and org_uni when a note's row is printed
// (the note's after-scroll sets them), of the parameters' selected entity and signature date.
void AddAssinaturasNota(TReportPrint::TContext& AContext, const std::string& AMaster);

// Registers doPrint as the print of its tags 15, 195 and 376.
void RegisterReportOperations();

}  // namespace TConEmpenhoPrint
