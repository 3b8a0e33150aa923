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
    TExecutionPairs::RegisterEmpenhosContrato();
    TExecutionPairs::RegisterRelGerenciaisContrato();
    TExecutionPairs::RegisterRequisicaoALiquidar();
    TExecutionPairs::RegisterExtratoContratoAta();
}
