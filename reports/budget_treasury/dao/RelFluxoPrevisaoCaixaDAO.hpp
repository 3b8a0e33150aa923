#pragma once
// The cash-flow forecast's statements (tag 183): the payments expected in the month and the
// revenue collected in the month before it, summed per weekday of each week.
#include <utility>

#include "reports/execution/frame/ExecutionFrame.hpp"

namespace TRelFluxoPrevisaoCaixaDAO {

// The month of the forecast: `mes2`, or the "competencia" header when it is 0 or less ("competencia
// não informada." without one); written back into the filter.
int Mes(TReportParams& AParams);
// The month and year of the revenue: the month before AMes (December of the year before for
// January).
std::pair<int, int> MesAnterior(int AMes, int AExercicio);

TExecFrame::TStatement Despesa(const TFilterReport& AFilter,
                               const TExecFrame::TPrologue& APrologue);
TExecFrame::TStatement Receita(const TFilterReport& AFilter,
                               const TExecFrame::TPrologue& APrologue);

}  // namespace TRelFluxoPrevisaoCaixaDAO
