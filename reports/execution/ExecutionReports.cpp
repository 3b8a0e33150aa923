/*
 * Adds the execution reports to the print operations by calling the TExecutionPairs registration
 * functions one after another. Nothing is kept or returned here: RegisterExtratoContratoAta, for
 * one, binds its tags to a doPrint through TReportOperations::Register. A new report pair needs
 * its own call in this list, or this route never makes its tags printable.
 */
#include "reports/execution/ExecutionReports.hpp"

#include "reports/execution/ExecutionPairs.hpp"

void TExecutionReports::RegisterReportOperations() {
    TExecutionPairs::RegisterRelCredor();
    TExecutionPairs::RegisterEmpenhoCredor();
    TExecutionPairs::RegisterTipoDespesa();
    TExecutionPairs::RegisterAnulacaoEmpPeriodo();
    TExecutionPairs::RegisterEmpenhosDetalhados();
    TExecutionPairs::RegisterEmpenhosContaCorrente();
    TExecutionPairs::RegisterRelAplic();
    TExecutionPairs::RegisterSaldosRestos();
    TExecutionPairs::RegisterRestosNaoProcLiq();
    TExecutionPairs::RegisterRestosaPagar();
    TExecutionPairs::RegisterRestosProcessados();
    TExecutionPairs::RegisterRestoPagoCancelados();
    TExecutionPairs::RegisterLiquidacaoConsultas();
    TExecutionPairs::RegisterCapaDespesaExtra();
    TExecutionPairs::RegisterLiquidacaoAPagar();
    TExecutionPairs::RegisterLiquidacoesPeriodo();
    TExecutionPairs::RegisterEmpenhosMes();
    TExecutionPairs::RegisterAnulacaoEmp();
    TExecutionPairs::RegisterEmpenhoNaoPagoAno();
    TExecutionPairs::RegisterRelEmpenhos();
    TExecutionPairs::RegisterEmpenhosContrato();
    TExecutionPairs::RegisterRelGerenciaisContrato();
    TExecutionPairs::RegisterRequisicaoALiquidar();
    TExecutionPairs::RegisterExtratoContratoAta();
    TExecutionPairs::RegisterGerenciaisEmpenho();
}
