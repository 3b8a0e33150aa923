#include "planning_tables/TiComponentesLrfDAO.hpp"

#include <climits>
#include <stdexcept>

#include "framework/Ascii.hpp"
#include "framework/StrictNumber.hpp"

template class TBaseDAO<TTiComponentesLrfModelClass, TTiComponentesLrfArrayListClass>;

namespace TiComponentesLrfDAODetail {

const std::vector<int> kOther[6] = {
    {6027, 6028, 6029, 6030, 6031, 6032, 6040, 6099, 6100, 6111, 6112},
    {6040, 6101, 6102, 6113, 6114},
    {6040, 6103, 6104, 6115, 6116},
    {6040, 6105, 6106, 6117, 6118},
    {6040, 6107, 6108, 6119, 6120},
    {6040, 6094, 6095, 6096, 6097, 6098, 6109, 6110, 6121, 6122, 6123, 6124, 6809, 6810}};
const std::vector<int> kLegislativo[6] = {
    {6053, 6054, 6055, 6070, 6071, 6126, 6127}, {6053, 6056, 6057, 6072, 6073, 6128, 6129},
    {6053, 6058, 6059, 6074, 6075, 6130, 6131}, {6053, 6060, 6061, 6076, 6077, 6132, 6133},
    {6053, 6062, 6063, 6078, 6079, 6134, 6135}, {6053, 6064, 6065, 6080, 6081, 6125, 6136, 6137}};
const std::vector<int> kNone;

// A query value as an integer; ADefault when it is not one.
int IntegerOr(const TQueryDict& AQuery, const char* AName, int ADefault) {
    const auto it = AQuery.find(AName);
    if (it == AQuery.end())
        return ADefault;
    const auto number = TStrictNumber::ToInt64(TAscii::Trim(it->second));
    if (!number || *number < INT_MIN || *number > INT_MAX)
        return ADefault;
    return static_cast<int>(*number);
}

}  // namespace TiComponentesLrfDAODetail

const std::vector<int>& TTiComponentesLrfDAOClass::CodesOf(int ABimestre, bool ALegislativo) {
    using namespace TiComponentesLrfDAODetail;
    if (ABimestre < 1 || ABimestre > 6)
        return kNone;
    return ALegislativo ? kLegislativo[ABimestre - 1] : kOther[ABimestre - 1];
}

std::string TTiComponentesLrfDAOClass::doGetSelectList() {
    using namespace TiComponentesLrfDAODetail;
    static const TQueryDict kNoQuery;
    TRequestView* request = getHashCode().View();
    const TQueryDict& query = request != nullptr ? request->QueryValues() : kNoQuery;
    const auto poder = query.find("poder");
    if (poder == query.end())
        throw std::runtime_error("O Query Params poder é obrigatório");
    if (query.find("bimestre") == query.end())
        throw std::runtime_error("O Query Params bimestre é obrigatório");
    const int bimestre = IntegerOr(query, "bimestre", 1);
    const std::vector<int>& codes = CodesOf(bimestre, poder->second == "LG");
    if (codes.empty())
        throw std::runtime_error("O Query Params bimestre deve estar entre 1 e 6");

    std::string codeList;
    for (int code : codes) {
        if (!codeList.empty())
            codeList += ", ";
        codeList += std::to_string(code);
    }
    BindListValue("ID_GESTAO_FISCAL", TFieldValue(IntegerOr(query, "idGestaoFiscal", 0)));
    BindListValue("PODER", TFieldValue(TAscii::Trim(poder->second)));
    return " SELECT TCL.ID, TCL.CODIGO, TCL.PODER, TCL.OBRIGATORIO, TCL.NOME, TCL.DESCRICAO,"
           " COALESCE(GFC.VALOR_COMPONENTE, 0) AS VALOR_COMPONENTE"
           "   FROM TI_COMPONENTES_LRF TCL "
           "   LEFT JOIN CON_GESTAO_FISCAL_COMPONENTES GFC ON (GFC.ID_COMPONENTE_LRF = TCL.ID"
           " AND GFC.ID_GESTAO_FISCAL = :ID_GESTAO_FISCAL) "
           "   WHERE TCL.PODER = :PODER "
           "     AND TCL.CODIGO IN (" +
           codeList + ") ";
}
