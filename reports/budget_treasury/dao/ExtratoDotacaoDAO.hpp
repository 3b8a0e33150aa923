#pragma once
// The dotação statement by expense nature: the synthetic statement (a line per nature with the
// group totals and the appropriation's balance) or the analytic one (every commitment), and the
// entities of a consolidated print.
#include <string>

#include "reports/execution/frame/ExecutionFrame.hpp"

namespace TExtratoDotacaoDAO {

using TExecFrame::TPrologue;
using TExecFrame::TStatement;

// The natures of the range, as the classification's reduced codes give them ("0" to "z" for
// ends not found).
struct TNaturezas {
    std::string Primeira = "0";
    std::string Ultima = "z";
};

TStatement Sintetico(const TFilterReport& AFilter, const TPrologue& APrologue,
                     const TNaturezas& ANaturezas);
TStatement Analitico(const TFilterReport& AFilter, const TPrologue& APrologue,
                     const TNaturezas& ANaturezas);
// The CON_ENTIDADE rows of the list when consolidated; no row otherwise.
TStatement Entidades(const TFilterReport& AFilter, const TPrologue& APrologue);

}  // namespace TExtratoDotacaoDAO
