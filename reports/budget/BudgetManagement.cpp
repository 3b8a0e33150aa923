// The management shape shared by the appropriation, extra-budget and revenue management
// reports: a master query by tag as "frxCds_Padrao" and the consolidated entities.
#include <stdexcept>

#include "framework/Ascii.hpp"
#include "reports/budget/BudgetPairs.hpp"
#include "reports/engine/FastReportPrintDAO.hpp"

namespace TBudgetManagement {

TBudgetPrint Print(const TBudgetRequest& ARequest, const std::vector<TManagementReport>& ARows) {
    const int tag = ARequest.Params().TagRelatorio;
    const TManagementReport* row = nullptr;
    for (const TManagementReport& candidate : ARows)
        if (candidate.Tag == tag)
            row = &candidate;
    if (!row)
        throw std::invalid_argument("Valor inválido para tagRelatorio: '" + std::to_string(tag) +
                                    "'");
    TFilterReport& f = ARequest.Filter();
    // The consolidated entities as the filter came, before a statement settles its list.
    auto entidades =
        TFastReportPrintDAO(ARequest.Connection())
            .getListaEntidadesConsol(f.consolidado == 0 ? "0" : f.strentidadesselecionadas);
    TBudgetPrint print;
    print.Template = row->Template;
    if (row->Variables)
        row->Variables(ARequest, print);
    print.Query("frxCds_Padrao", row->Master(ARequest));
    print.Query("frxDBDListaEntidadesConsol", entidades);
    return print;
}

std::vector<int> Entities(const TBudgetRequest& ARequest) {
    TFilterReport& f = ARequest.Filter();
    const auto entities =
        TBudgetValues::ReportEntities(f.strentidadesselecionadas, f.consolidado, ARequest.Entidade);
    std::string list;
    for (int code : entities) list += (list.empty() ? "" : ",") + std::to_string(code);
    f.strentidadesselecionadas = list;
    return entities;
}

std::string Caption(const char* AGroup, const std::string& AColumn) {
    return std::string("(SELECT L.LEGENDA FROM TORVANE_LEGENDAS L WHERE L.GRUPO = '") + AGroup +
           "' AND L.CODIGO = " + AColumn + ")";
}

}  // namespace TBudgetManagement
