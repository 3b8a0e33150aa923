#pragma once
// The monthly revenue report's statements: the revenue entries (kind 'M') or the annulments
// (kind 'A') of the selection, and their sums.
#include "reports/execution/frame/ExecutionFrame.hpp"

namespace TReceitaMesDAO {

using TExecFrame::TPrologue;
using TExecFrame::TStatement;

enum class TTipo { Receitas, Anulacoes };

// All columns of the selection, ordered by lot and date.
TStatement Lancamentos(const TFilterReport& AFilter, const TPrologue& APrologue, TTipo ATipo);
// One row, `valor`, the sum of the selection.
TStatement Soma(const TFilterReport& AFilter, const TPrologue& APrologue, TTipo ATipo);

}  // namespace TReceitaMesDAO
