#include "reports/ReportsRegistrations.hpp"

void TConRelatoriosController::Registry() {}
void TPrintReportController::Registry() {}
void TSpRelatoriosFiltrosController::Registry() {}
void TControladorConsultasController::Registry() {}
void TrelatoriosPublicacaoController::Registry() {}
