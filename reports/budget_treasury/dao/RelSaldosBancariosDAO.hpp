#pragma once
// The bank balances' statements (tag 38): the banks with accounts in the ranges, and the
// balances of one bank's accounts at the date, by funding source when separated.
#include <string>

#include "reports/execution/frame/ExecutionFrame.hpp"

namespace TRelSaldosBancariosDAO {

// "SaldosBancarios_Fonte.fr3" when `separarfonterecursos` is "S", else "SaldosBancarios.fr3".
std::string Template(const std::string& ASepararFonte);
// The order of the balances: COC_CODIGO (COC_TIPO_DESCRICAO first when AQuebrarTipo is "S"),
// then the source columns when ASepararFonte is "S".
std::string Ordem(const std::string& AQuebrarTipo, const std::string& ASepararFonte);

// The banks of ban1 .. ban2 that have an account of the entities in the account range (a
// closed one only when `contaencerradas` is not "0").
TExecFrame::TStatement Bancos(const TFilterReport& AFilter, const TExecFrame::TPrologue& APrologue);
// SEL_SALDO_CC (SEL_SALDO_CC_FONTE when separated) of bank ABanco at data_final.
TExecFrame::TStatement Contas(const TFilterReport& AFilter, const TExecFrame::TPrologue& APrologue,
                              int64_t ABanco);

}  // namespace TRelSaldosBancariosDAO
