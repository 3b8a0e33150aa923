/*
 * Reads the INFO_CLIENTE rows for the info route, one page at a time, and adds the machine flag,
 * which the statement does not select.
 */
#include "domain/entities/InfoDAO.hpp"

#include <string>

#include "framework/LibRtti.hpp"
#include "framework/Paginate.hpp"
#include "server/core/KvServer.hpp"
#include "server/http/HorseRequest.hpp"

namespace InfoDAODetail {

// The aliases must match the column names in TInfo's table. The four version parts are joined with
// dots, so 2, 5, 1 and 30 become 2.5.1.30.
constexpr const char* kColumns =
    "       ID"
    "     , CNPJ "
    "     , SCRIPT VESAOBANCO "
    "     , VERSAO_BANCO_RELEASE VESAOBANCORELEASE "
    "     , VERSAO_EXE_MAJOR || '.' || VERSAO_EXE_MINOR || '.' || VERSAO_EXE_RELEASE || '.' ||"
    " VERSAO_EXE_BUILD VERSAOSISTEMA "
    "  FROM INFO_CLIENTE ";

}  // namespace InfoDAODetail

std::shared_ptr<TInfosList> TInfoDAO::getInfo(THorseRequest& Req) {
    // The paging clause belongs between SELECT and the first column; the leading blanks of
    // kColumns keep the two apart.
    const std::string sql =
        " SELECT" + TLibFunctionsDatabase::getpaginateHeader(Req) + InfoDAODetail::kColumns;
    auto dataSet = FConnection.GetDataSet(sql);
    TClientDataSet& rows = dataSet->DataSet();
    if (rows.IsEmpty())
        return nullptr;
    TLibFunctionsDatabase::getpaginateCount(Req, FConnection, "id", "INFO_CLIENTE", "");
    // Asked once, then copied to each item of the list.
    const bool maquinaBrisden = TKvServer::IsMaquinaBrisden();
    auto list = std::make_shared<TInfosList>(kInfosMember);
    rows.First();
    FillRecordArray(rows, list->Items);
    for (const auto& info : list->Items) info->Fis_maquina_brisden = maquinaBrisden;
    return list;
}
