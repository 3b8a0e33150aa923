#pragma once
#include <memory>

#include "framework/Connection.hpp"
#include "reports/SpRelatoriosFiltros.hpp"

class THorseRequest;

// The filter widgets of a report, as the customer's procedure SP_RELATORIOS_FILTROS gives
// them, on the request's connection.
class TSpRelatoriosFiltrosDAO {
public:
    explicit TSpRelatoriosFiltrosDAO(IConnection& AConnection) : FConnection(AConnection) {}

    // The widgets of the report of the route's ":tagrelatorio" (0 when it is no number) for the
    // request's exercise and entity, of the query's "grupo" when above 0; filtered, ordered and
    // paged by the request. nullptr when there are none.
    std::shared_ptr<TSpRelatoriosFiltrossList> getSpRelatoriosFiltros(THorseRequest& Req);

private:
    IConnection& FConnection;
};
