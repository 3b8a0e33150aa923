#pragma once
// The daily treasury bulletin's statements (tags 14 and 134): the days, the bulletin rows of the
// range or of one day, and the bank summary for a bulletin row's cash balance.
#include <string>

#include "reports/execution/frame/ExecutionFrame.hpp"

namespace TRelBdtDAO {

// "BDT.fr3" (unified) or "BDT2.fr3" (day by day) for the state version "MS", else "BDTMT.fr3" or
// "BDTMT2.fr3".
std::string Template(int AUnificado, const std::string& AVersaoEstado);

// The prologue of the five builders: "exercicio", "entidade", "competencia" in that order, the
// entity list settled (the header entity when blank or not consolidated).
TExecFrame::TPrologue Prologue(TReportParams& AParams);

// CON_BDT_DIAS of dia1 .. dia2.
TExecFrame::TStatement Dias(const TFilterReport& AFilter, const TExecFrame::TPrologue& APrologue);
// CON_BDT_JUNTA of dia1 .. dia2, or of the one day ADia when it is above 0.
TExecFrame::TStatement Junta(const TFilterReport& AFilter, const TExecFrame::TPrologue& APrologue,
                             int ADia = 0);
// CON_BDT_BANCOS (CON_BDT_BANCOS1 with AZerada) for the cash balance ASaldo (null: 0): the banks
// at the end of dia2 (the unified bulletin's range), or of the one day ADia when it is above 0
// (a block of the day-by-day bulletin closes on its own day, not on the range's last).
TExecFrame::TStatement Bancos(const TFilterReport& AFilter, const TExecFrame::TPrologue& APrologue,
                              const TFieldValue& ASaldo, bool AZerada, int ADia = 0);

}  // namespace TRelBdtDAO
