/*
 * Binds report tags to the functions that answer their prints. RegisterReportOperations hands the
 * whole table to TBudgetReportPair::Register, which wraps each row's function in a call to Print,
 * so a new report of this kind needs a row here and no print code of its own.
 */
#include "reports/budget/BudgetReports.hpp"

#include "reports/budget/BudgetPairs.hpp"

namespace {

// The pairs by the key the tag table names for their tags.
const std::vector<TBudgetPairRow>& Pairs() {
    // Built once, on the first call, and then shared. No tag stands in two rows; keep it so when
    // adding one, since each row is registered separately.
    static const std::vector<TBudgetPairRow> rows = {
        {TPrintTags{50, 127, 235}, TReportRelExtratoDotProjatController::doPrint},
        {TPrintTags{82}, TReportRelDespesasAnterioresController::doPrint},
        {TPrintTags{96}, TReportRelEstruturaController::doPrint},
        {TPrintTags{93}, TReportRelDecretoController::doPrint},
        {TPrintTags{204}, TReportRelLeisDecretosController::doPrint},
        {TPrintTags{98}, TReportRelBloqueioController::doPrint},
        {TPrintTags{181}, TReportRelBloqueioDotacoesController::doPrint},
        {TPrintTags{207, 208}, TReportRelDespFonteRecursosController::doPrint},
        {TPrintTags{332, TTagRange(382, 384), 395, 416},
         TReportRelGerenciaisDotacaoController::doPrint},
        {TPrintTags{108, 129}, TReportRelExtratoRetencoesController::doPrint},
        {TPrintTags{41, 142}, TReportRelReceitaArrecController::doPrint},
        {TPrintTags{330, 354, 390}, TReportRelGerenciaisReceitasController::doPrint},
        {TPrintTags{203}, TReportRelRelacaoContaExtraController::doPrint},
        {TPrintTags{12}, TReportRelReceitaExtraMesController::doPrint},
        {TPrintTags{49, 141}, TReportRelExtratoMovExtraController::doPrint},
        {TPrintTags{233, 358}, TReportReGerenciaisExtraOrcamentarioController::doPrint},
    };
    return rows;
}

}  // namespace

void TBudgetReports::RegisterReportOperations() {
    TBudgetReportPair::Register(Pairs());
}
