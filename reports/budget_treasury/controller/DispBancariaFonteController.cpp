// The bank availability by source (tag 374): per entity, its month-end balances by source and
// account, by account and by source.
#include "reports/budget_treasury/BudgetTreasuryPairs.hpp"
#include "reports/budget_treasury/dao/DispBancariaFonteDAO.hpp"
#include "reports/engine/ReportOperations.hpp"

using namespace TExecFrame;

namespace DispBancariaFonteControllerDetail {

std::string Part(TReportPrint::TContext& AContext) {
    const TPrologue p = Prologue(AContext.Params, TForm::ComCompetenciaMes2, kMesNaoInformado);
    const TFilterReport f = AContext.Filter;
    AContext.Report.AddDataSet(
        "frxDBEntidade", TDispBancariaFonteDAO::Entidades(f, p).Query(AContext.Connection), true);
    using TGrupo = TStatement (*)(const TFilterReport&, const TPrologue&, int64_t);
    const std::pair<const char*, TGrupo> grupos[] = {{"frxDBGrupo1", TDispBancariaFonteDAO::Grupo1},
                                                     {"frxDBGrupo2", TDispBancariaFonteDAO::Grupo2},
                                                     {"frxDBGrupo3", TDispBancariaFonteDAO::Grupo3}};
    for (const auto& [nome, grupo] : grupos)
        AddDetail(AContext, nome, "frxDBEntidade", "ENT_CODIGO",
                  [f, p, grupo = grupo](const IDataSetCursor& AEntidade) {
                      return grupo(f, p, Inteiro(AEntidade, "ENT_CODIGO"));
                  });
    return "REL_DISP_BANCARIA_FONTE.fr3";
}

void doPrint(TLibFastReport& objReport, TReportParams& AReportParams) {
    Print(objReport, AReportParams, Part);
}

}  // namespace DispBancariaFonteControllerDetail

void TBudgetTreasuryPairs::RegisterDispBancariaFonte() {
    TReportOperations::Register(TPrintTags{374}, DispBancariaFonteControllerDetail::doPrint);
}
