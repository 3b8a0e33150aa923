#pragma once
// The daily payment bulletin's statements (tag 48) and the restos paid (tag 95): the payments of
// the period, the restos payments, the consolidated entity and a restos payment's invoices.
#include <string>

#include "reports/execution/frame/ExecutionFrame.hpp"

namespace TRelBoletimDiarioPagtoDAO {

// Tag 48: "BDPNew.fr3" (with the payments' history) when `apresentaHistorico` is true, else
// "BDPNewHist.fr3"; tag 95: "RelRestosaPagar_Pagos.fr3".
std::string Template(int ATag, bool AApresentaHistorico);
// The payment kind `tipo_op` asks for (TIPO_PAG), 0 for any: 1 the budget payments (1), 2 the
// restos (3), 3 the extra-budget ones (2).
int TipoPag(int ATipoOp);
// The order both lists share: DATA first when ADinamico, then TIPO_PAG, DESCR_TIPO, the creditor
// when AOrdem is 1, and DATA last otherwise.
std::string Ordem(bool ADinamico, int AOrdem);

// The payments of CON_SEL_OPS within the budget structure ranges; settles nat1 and nat2 of the
// filter from the reduced nature codes first.
TExecFrame::TStatement Pagamentos(IConnection& AConnection, TFilterReport& AFilter,
                                  const TExecFrame::TPrologue& APrologue);
// The restos payments of CON_SEL_OPS_RESTOS (nat1 and nat2 as the filter holds them).
TExecFrame::TStatement Restos(const TFilterReport& AFilter, const TExecFrame::TPrologue& APrologue);
// The working entity's row when consolidated, else none.
TExecFrame::TStatement Entidade(const TFilterReport& AFilter,
                                const TExecFrame::TPrologue& APrologue);
// The invoices of the restos payment in ARow (none unless `anu_tipo` is "1").
TExecFrame::TStatement NotasFiscais(const TFilterReport& AFilter,
                                    const TExecFrame::TPrologue& APrologue,
                                    const IDataSetCursor& ARow);

}  // namespace TRelBoletimDiarioPagtoDAO
