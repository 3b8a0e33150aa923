#pragma once
// The report pairs of this area, each registering its own print operation, and the calls
// more than one of them makes.
#include <string>

#include "reports/execution/frame/ExecutionFrame.hpp"

namespace TExecutionPairs {

void RegisterRelCredor();             // tags 83, 244, 415
void RegisterEmpenhoCredor();         // tag 16
void RegisterTipoDespesa();           // tag 51
void RegisterAnulacaoEmpPeriodo();    // tag 178
void RegisterEmpenhosDetalhados();    // tags 202, 205, 236
void RegisterEmpenhosContaCorrente(); // tag 424
void RegisterRelAplic();              // tags 101, 102, 103, 188
void RegisterSaldosRestos();          // tags 84, 140, 165 to 174, 240
void RegisterRestosNaoProcLiq();      // tag 128
void RegisterRestosaPagar();          // tags 18, 139
void RegisterRestosProcessados();     // tag 182
void RegisterRestoPagoCancelados();   // tag 126
void RegisterLiquidacaoConsultas();   // tags 40, 87, 149, 198, 263, 271, 272, 425
void RegisterCapaDespesaExtra();      // tags 215, 216
void RegisterLiquidacaoAPagar();      // tag 158
void RegisterLiquidacoesPeriodo();    // tag 200
void RegisterEmpenhosMes();           // tags 5, 9, 91, 380
void RegisterAnulacaoEmp();           // tags 8, 184, 189
void RegisterEmpenhoNaoPagoAno();     // tags 7, 92, 94
void RegisterRelEmpenhos();           // tag 43 (143 and 406 under the same key)
void RegisterEmpenhosContrato();      // tag 157
void RegisterRelGerenciaisContrato(); // tags 253, 273, 274, 340, 345, 346, 377, 385, 409, 420
void RegisterRequisicaoALiquidar();   // tag 426
void RegisterExtratoContratoAta();    // tags 335, 348, 386, 403, 408, 413, 414
void RegisterGerenciaisEmpenho();     // the management reports of commitments, 18 tags

// "CON_SEL_EMP_JUNTA(...)" with the selection's twenty arguments: the working entity, the
// exercise, the year, organ, unit, creditor and commitment ranges, the period, tipo_cons,
// tipo_resto, consolidado, AEntidades (the list between commas), tipo_credor1 and 'S'.
TExecFrame::TStatement EmpJunta(const TFilterReport& AFilter, const TExecFrame::TPrologue& APrologue,
                                const std::string& AEntidades);
// The same with AOpcao as the last argument.
TExecFrame::TStatement EmpJunta(const TFilterReport& AFilter, const TExecFrame::TPrologue& APrologue,
                                const std::string& AEntidades, const TFieldValue& AOpcao);

// "con_sel_PAG_cred(...)": the payments of commitment ANemp of year AAno in the period.
TExecFrame::TStatement PagCred(const TFilterReport& AFilter, int AEntidade, int AExercicio,
                               int ANemp, int AAno, bool ASeparar, bool AOito);

// The rows the internal-control system (system 8) of the filter's `entidadeSelecionada`
// answers for ASelect through its execute route, in ARows (none when the answer has no
// "data"). A status other than 200 or 201, or a server out of reach, throws with the answer
// or the transport error.
void ControleInterno(TReportPrint::TContext& AContext, const std::string& ASelect,
                     TClientDataSet& ARows);

}  // namespace TExecutionPairs
