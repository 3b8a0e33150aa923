#pragma once
// The cash bulletin's statements (tag 39: the dates of a period with cash movement, the
// movements of one date) and the cash conference's (tags 6 and 133: each account at a date).
#include <string>

#include "reports/execution/frame/ExecutionFrame.hpp"

namespace TRelExtratoCaixaDAO {

// The dates of CON_EXTRATO_CAIXA_DIARIO_UNIF, one row per date with its first record number
// (the procedure gives a row per posting), ordered by it.
TExecFrame::TStatement Datas(const TFilterReport& AFilter, const TExecFrame::TPrologue& APrologue);
// CON_EXTRATO_CAIXA_DIARIO of the date ADATA.
TExecFrame::TStatement Historico(const TFilterReport& AFilter,
                                 const TExecFrame::TPrologue& APrologue, const TFieldValue& AData);

}  // namespace TRelExtratoCaixaDAO

namespace TConferenciaCaixaDAO {

// "Conferencia_Caixa.fr3" for the state version "MS", else "Conferencia_Caixa_MT.fr3".
std::string Template(const std::string& AVersaoEstado);
// conferencia_caixa at data_final.
TExecFrame::TStatement Conferencia(const TFilterReport& AFilter,
                                   const TExecFrame::TPrologue& APrologue);

}  // namespace TConferenciaCaixaDAO
