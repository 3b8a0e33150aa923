#include "reports/SpRelatoriosFiltrosDAO.hpp"

#include <cstdint>
#include <stdexcept>
#include <string>

#include "framework/Ascii.hpp"
#include "framework/ModelList.hpp"
#include "framework/StrictNumber.hpp"
#include "server/core/KvDadosCompetencia.hpp"
#include "server/http/HorseRequest.hpp"

namespace SpRelatoriosFiltrosDAODetail {

// The integer of a text; 0 when it is none.
int IntOrZero(const std::string& AText) {
    const auto value = TStrictNumber::ToInt64(TAscii::Trim(AText));
    if (!value || *value < INT32_MIN || *value > INT32_MAX)
        return 0;
    return static_cast<int>(*value);
}

}  // namespace SpRelatoriosFiltrosDAODetail

std::shared_ptr<TSpRelatoriosFiltrossList> TSpRelatoriosFiltrosDAO::getSpRelatoriosFiltros(
    THorseRequest& Req) {
    using SpRelatoriosFiltrosDAODetail::IntOrZero;
    if (!Req.Params.contains("tagrelatorio"))
        throw std::invalid_argument("O QueryParams tagrelatorio é obrigatório");
    const int tag = IntOrZero(Req.Param("tagrelatorio"));
    const int group = IntOrZero(Req.QueryValue("grupo"));
    TKvDadosCompetencia dados = ContextOf(Req);
    TLibFunctionsDatabase::TBoundValues scope;
    scope.Set("EXE_ANO", dados.exercicio);
    scope.Set("TAG_RELATORIO", tag);
    scope.Set("ENT_CODIGO", dados.entidade);
    std::string sql =
        "SELECT ID, TAG_RELATORIO, SISTEMA, VERSAO_ESTADO, FIL_CODIGO, GRUPO, REL_DESCRICAO,"
        " FIL_DESCRICAO, FILTRO, FILTRO_CHECK, FIL_ORDEM, DESCRICAO_GRUPO"
        " FROM SP_RELATORIOS_FILTROS(:EXE_ANO, :TAG_RELATORIO, :ENT_CODIGO)";
    if (group > 0) {
        sql += " where grupo = :GRUPO";
        scope.Set("GRUPO", group);
    }
    // "grupo" is the procedure's own condition, not a filter clause.
    TQueryDict query;
    for (const auto& [key, value] : Req.QueryValues())
        if (TAscii::Lower(key) != "grupo")
            query[key] = value;
    return TLibFunctionsDatabase::OpenModelList<TSpRelatoriosFiltros>(
        Req, FConnection, sql, kSpRelatoriosFiltrossMember, &query, std::move(scope));
}
