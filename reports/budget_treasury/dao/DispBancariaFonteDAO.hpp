#pragma once
// The bank availability by source: the entities of the month's balances and, for each, its
// balances by source and account, by account and by source.
#include "reports/execution/frame/ExecutionFrame.hpp"

namespace TDispBancariaFonteDAO {

using TExecFrame::TPrologue;
using TExecFrame::TStatement;

TStatement Entidades(const TFilterReport& AFilter, const TPrologue& APrologue);
TStatement Grupo1(const TFilterReport& AFilter, const TPrologue& APrologue, int64_t AEntidade);
TStatement Grupo2(const TFilterReport& AFilter, const TPrologue& APrologue, int64_t AEntidade);
TStatement Grupo3(const TFilterReport& AFilter, const TPrologue& APrologue, int64_t AEntidade);

}  // namespace TDispBancariaFonteDAO
