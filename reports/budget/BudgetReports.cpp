#include "reports/budget/BudgetReports.hpp"

#include "reports/budget/BudgetPairs.hpp"

namespace {

// The pairs by the key the tag table names for their tags.
const std::vector<TBudgetPairRow>& Pairs() {
    static const std::vector<TBudgetPairRow> rows = {
        {"TReportRelExtratoDotProjatController.doPrint",
         TReportRelExtratoDotProjatController::doPrint},
        {"TReportRelDespesasAnterioresController.doPrint",
         TReportRelDespesasAnterioresController::doPrint},
        {"TReportRelEstruturaController.doPrint", TReportRelEstruturaController::doPrint},
        {"TReportRelDecretoController.doPrint", TReportRelDecretoController::doPrint},
        {"TReportRelLeisDecretosController.doPrint", TReportRelLeisDecretosController::doPrint},
        {"TReportRelBloqueioController.doPrint", TReportRelBloqueioController::doPrint},
        {"TReportRelBloqueioDotacoesController.doPrint",
         TReportRelBloqueioDotacoesController::doPrint},
        {"TReportRelDespFonteRecursosController.doPrint",
         TReportRelDespFonteRecursosController::doPrint},
        {"TReportRelGerenciaisDotacaoController.doPrint",
         TReportRelGerenciaisDotacaoController::doPrint},
        {"TReportRelExtratoRetencoesController.doPrint",
         TReportRelExtratoRetencoesController::doPrint},
        {"TReportRelReceitaArrecController.doPrint", TReportRelReceitaArrecController::doPrint},
        {"TReportRelGerenciaisReceitasController.doPrint",
         TReportRelGerenciaisReceitasController::doPrint},
        {"TReportRelRelacaoContaExtraController.doPrint",
         TReportRelRelacaoContaExtraController::doPrint},
        {"TReportRelReceitaExtraMesController.doPrint",
         TReportRelReceitaExtraMesController::doPrint},
        {"TReportRelExtratoMovExtraController.doPrint",
         TReportRelExtratoMovExtraController::doPrint},
        {"TReportReGerenciaisExtraOrcamentarioController.doPrint",
         TReportReGerenciaisExtraOrcamentarioController::doPrint},
    };
    return rows;
}

}  // namespace

void TBudgetReports::RegisterReportOperations() {
    TBudgetReportPair::Register(Pairs());
}
