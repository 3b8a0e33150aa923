#pragma once
// The daily bank statement by account's statements (tag 429): the accounts by day (each day of
// the period an account moved, or the period's first day for an account quiet in it that moved
// before), and the movements of one account on one day.
#include <string>

#include "reports/execution/frame/ExecutionFrame.hpp"

namespace TDemonstrativoQuebraDiariaDAO {

// "demonstrativo_quebra_diaria_fonte.fr3" when `separarfonterecursos` is "S", else
// "demonstrativo_quebra_diaria.fr3".
std::string Template(const std::string& ASepararFonte);
// The movement procedure: MOV_BANCARIO_FONTE by source (which wins), MOV_BANCARIO_AGRUPADO with
// the cheques grouped, else MOV_BANCARIO.
std::string Procedimento(const std::string& ASepararFonte, const std::string& AAgrupaCheque);
// The Portuguese name of month AMes, empty outside 1 .. 12.
std::string NomeMes(int AMes);

TExecFrame::TStatement Contas(const TFilterReport& AFilter, const TExecFrame::TPrologue& APrologue);
// The movements of the master row's account, entity and day.
TExecFrame::TStatement Movimentos(const TFilterReport& AFilter,
                                  const TExecFrame::TPrologue& APrologue,
                                  const IDataSetCursor& AConta);

}  // namespace TDemonstrativoQuebraDiariaDAO
