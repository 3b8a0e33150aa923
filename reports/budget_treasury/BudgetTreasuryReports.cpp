#include "reports/budget_treasury/BudgetTreasuryReports.hpp"

#include "reports/budget_treasury/BudgetTreasuryPairs.hpp"

void TBudgetTreasuryReports::RegisterReportOperations() {
    TBudgetTreasuryPairs::RegisterTreasuryLists();
    TBudgetTreasuryPairs::RegisterReceitaMes();
    TBudgetTreasuryPairs::RegisterDispBancariaFonte();
    TBudgetTreasuryPairs::RegisterExtratoDotacao();
    TBudgetTreasuryPairs::RegisterRelBdt();
    TBudgetTreasuryPairs::RegisterCaixa();
    TBudgetTreasuryPairs::RegisterRelSaldosBancarios();
    TBudgetTreasuryPairs::RegisterDemonstrativoQuebraDiaria();
    TBudgetTreasuryPairs::RegisterRelFluxoPrevisaoCaixa();
    TBudgetTreasuryPairs::RegisterRelBoletimDiarioPagto();
}
