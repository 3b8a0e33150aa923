#pragma once
#include <string>

#include "server/core/ReportParams.hpp"

class TLibFastReport;

// The print of the restos commitment note (report tag 19), run by the report job under
// "TConEmpenhoRestosController.doPrint". The master "frxDBD_Nota" holds one row per restos
// commitment of the filter (TConEmpenhoRestosDAO::getNotaEmpenhoRestosReport); for each, its
// funding sources ("cds_fonte_rec", value plus processed amount) and the signatories of its
// organ and unit ("frxDBAssinaturasNota").
namespace TConEmpenhoRestosPrint {

// "Nota_Empenho_Restos_MT.fr3" for an installation of Mato Grosso, else
// "nota_empenho_restos.fr3".
std::string TemplateName(const std::string& AVersaoEstado);

void doPrint(TLibFastReport& objReport, TReportParams& AReportParams);

// Registers doPrint as "TConEmpenhoRestosController.doPrint" (tag 19).
void RegisterReportOperations();

}  // namespace TConEmpenhoRestosPrint
