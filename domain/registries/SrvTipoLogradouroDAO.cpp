#include "domain/registries/SrvTipoLogradouroDAO.hpp"

#include "framework/Filters.hpp"

const TModelTable& TSrvTipoLogradouro::ModelTable() {
    using T = TSrvTipoLogradouro;
    static const TModelTable table = MakeModelTable<T>(
        "TSrvTipoLogradouro", std::nullopt, std::nullopt,
        {JsonField(&T::Fdescricao, "descricao", "descricao"), JsonField(&T::Fid, "id", "id")});
    return table;
}

namespace SrvTipoLogradouroDAODetail {

// The request's "orderBy" ends the filter with its own ORDER BY; the fixed order by ID is added
// only when that brings none, so that the statement never carries two.
bool RequestOrders(const TLookupContext& AContext) {
    auto order = AContext.Query->find("orderBy");
    if (order == AContext.Query->end())
        order = AContext.Query->find("orderby");
    return order != AContext.Query->end() &&
           !TLibFunctionsDatabase::MakeOrder(TSrvTipoLogradouro::ModelTable(), order->second)
                .empty();
}

const TLookupSpec kLookup{.Member = "srvTipoLogradouros",
                          .Shape = TLookupShape::Plain,
                          .CountKey = "ID",
                          .Build = [](const TLookupContext& C) {
                              return TLookupSql{
                                  .Columns = "ID, DESCRICAO",
                                  .Source = "SRV_TIPO_LOGRADOURO",
                                  .Tail = RequestOrders(C) ? std::string() : " ORDER BY ID"};
                          }};

}  // namespace SrvTipoLogradouroDAODetail

TLookupResult<TSrvTipoLogradouro> TSrvTipoLogradouroDAO::getSrvTipoLogradouros(TRequestRef Req) {
    return ReadLookup<TSrvTipoLogradouro>(SrvTipoLogradouroDAODetail::kLookup, Connection(), Req);
}

// No paging: a by-id read that skipped rows would miss the one it asks for.
std::shared_ptr<TSrvTipoLogradouro> TSrvTipoLogradouroDAO::getSrvTipoLogradourosByID(TRequestRef,
                                                                                     int AId) {
    auto rows = ReadStatement<TSrvTipoLogradouro>(
        "srvTipoLogradouros", Connection(),
        "SELECT ID, DESCRICAO FROM SRV_TIPO_LOGRADOURO WHERE ID = :ID", {{"ID", AId}});
    if (!rows || rows->Items.empty())
        return nullptr;
    return rows->Items.front();
}
