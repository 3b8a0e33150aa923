#pragma once

// The print of the restos commitment note (report tag 19), run by the report job under
// "TConEmpenhoRestosController.doPrint". The master "frxDBD_Nota" holds one row per restos
// commitment of the filter (TConEmpenhoRestosDAO::getNotaEmpenhoRestosReport); for each, its
// funding sources ("cds_fonte_rec", value plus processed amount) and the signatories of its
// organ and unit ("frxDBAssinaturasNota"), on "Nota_Empenho_Restos_MT.fr3" for an installation
// of Mato Grosso, else "nota_empenho_restos.fr3".
namespace TConEmpenhoRestosPrint {

// Registers the print as "TConEmpenhoRestosController.doPrint" (tag 19).
void RegisterReportOperations();

}  // namespace TConEmpenhoRestosPrint
