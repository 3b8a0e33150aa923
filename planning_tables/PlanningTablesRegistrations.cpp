#include "planning_tables/PlanningTablesRegistrations.hpp"

void TConGestaoFiscalControllerClass::Registry() {}
