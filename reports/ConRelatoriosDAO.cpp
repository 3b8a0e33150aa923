#include "reports/ConRelatoriosDAO.hpp"

#include <cstdint>
#include <stdexcept>
#include <string>

#include "framework/Ascii.hpp"
#include "framework/Filters.hpp"
#include "framework/ModelList.hpp"
#include "framework/StrictNumber.hpp"
#include "server/core/KvDadosCompetencia.hpp"
#include "server/http/HorseRequest.hpp"

std::shared_ptr<TConRelatoriosList> TConRelatoriosDAO::getRelatorios(THorseRequest& Req) {
    TKvDadosCompetencia dados = ContextOf(Req);
    TLibFunctionsDatabase::TBoundValues scope;
    scope.Set("EXE_ANO", dados.exercicio);
    scope.Set("SISTEMAS", Req.QueryValue("SISTEMAS"));
    scope.Set("GRUPO", Req.QueryValue("GRUPO"));
    scope.Set("ENT_CODIGO", dados.entidade);
    const std::string sql =
        " SELECT CODIGO, COALESCE(DESCRICAO_ANEXO, DESCRICAO) DESCRICAO, ORDEM "
        "FROM SP_RELATORIOS(:EXE_ANO, :SISTEMAS, :GRUPO, :ENT_CODIGO)";
    return TLibFunctionsDatabase::OpenModelList<TConRelatorio>(
        Req, FConnection, sql, kConRelatoriosMember, &Req.QueryValues(), std::move(scope),
        " ORDER BY ORDEM, DESCRICAO ");
}

std::shared_ptr<IDataSet> TConRelatoriosDAO::getRelatoriosMenu(THorseRequest& Req) {
    const std::string& path = Req.Path();
    const std::string mode = path.find("/orgaounidade") != std::string::npos ? "X"
                             : path.find("/menu") != std::string::npos      ? "T"
                                                                            : "N";
    std::string signature = TAscii::Trim(Req.QueryValue("codAssin"));
    if (signature.empty())
        signature = "0";
    const int code = TStrictNumber::NamedInt("codAssin", signature);

    TKvDadosCompetencia dados = ContextOf(Req);
    TLibFunctionsDatabase::TBoundValues values;
    values.Set("EXE_ANO", dados.exercicio);
    values.Set("ENT_CODIGO", dados.entidade);
    values.Set("COD_ASSIN", code);
    values.Set("MODO", mode);
    std::string sql =
        " SELECT  TMP.* FROM (SELECT GRUPO, GRUPO || ORDEM SUB, DESCRICAO_GRUPO, ORDEM,"
        " COALESCE(DESCRICAO_SUBMENU, DESCRICAO_GRUPO) DESCRICAO_SUBMENU, DESCRICAO,"
        " TAG_RELATORIO, ASSINATURA_USUARIO"
        " FROM SP_MENU_RELATORIO(:EXE_ANO, :ENT_CODIGO, :COD_ASSIN, :MODO)) AS TMP ";
    TLibFunctionsDatabase::RequireNumberValues(TConRelatorio::ModelTable(), &Req.QueryValues());
    const std::string condition = TLibFunctionsDatabase::getFilter(
        TConRelatorio::ModelTable(), &Req.QueryValues(), false, values);
    if (!condition.empty())
        sql += " WHERE " + condition;
    auto data = FConnection.GetDataSet(sql, false);
    values.BindTo(*data);
    data->open();
    return data;
}
