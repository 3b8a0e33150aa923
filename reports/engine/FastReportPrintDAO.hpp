#pragma once
// TEMPORARY stand-in until the shared report data-access class lands.
#include <memory>
#include <string>

#include "framework/Connection.hpp"
#include "server/core/RequestContent.hpp"
#include "server/core/ReportParams.hpp"

class TFastReportPrintDAO {
public:
    explicit TFastReportPrintDAO(IConnection& AConnection) : FConnection(AConnection) {}
    std::shared_ptr<IDataSet> getEntidade(const std::string& ACode) {
        auto query = FConnection.GetDataSet(
            "SELECT ENT_CODIGO, ENT_NOME, ENT_ENDERECO, ENT_CIDADE, CAST('ESTADO DE MATO GROSSO' AS "
            "VARCHAR(150)) AS ESTADO, ENT_UF, ENT_CNPJ, ENT_BRASAO, ENT_TIPO_ENTIDADE, ENT_ABREV "
            "FROM CON_ENTIDADE "
            "WHERE ENT_CODIGO = :ENT",
            false);
        query->addParameter("ENT", TFieldValue(static_cast<int64_t>(std::stoll(ACode))));
        return query;
    }
    std::shared_ptr<IDataSet> getEntidadelista(const std::string& AList) {
        return FConnection.GetDataSet(
            "SELECT LIST(ENT_ABREV, ' / ') AS ENT_ABREV FROM CON_ENTIDADE WHERE ENT_CODIGO IN (" +
            AList + ")");
    }
    std::shared_ptr<IDataSet> getAssinaturas(std::shared_ptr<IDataSet> AQuery,
                                             const std::string& AEntity, const std::string& ATag,
                                             const TRequestContent& AReq, const std::string& ADate,
                                             const std::string& AOrgao, const std::string& AUni) {
        if (!AQuery)
            AQuery = FConnection.GetDataSet("SELECT 1 AS X FROM RDB$DATABASE", false);
        return AQuery;
    }

private:
    IConnection& FConnection;
};
