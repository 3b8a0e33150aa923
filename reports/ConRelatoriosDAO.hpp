#pragma once
#include <memory>

#include "framework/Connection.hpp"
#include "reports/ConRelatorio.hpp"

class THorseRequest;

// The report catalogue and the report menu, as the customer's procedures SP_RELATORIOS and
// SP_MENU_RELATORIO give them, on the request's connection.
class TConRelatoriosDAO {
public:
    explicit TConRelatoriosDAO(IConnection& AConnection) : FConnection(AConnection) {}

    // The reports of the query's "SISTEMAS" and "GRUPO" for the request's exercise and entity,
    // filtered, ordered (by default by ORDEM and DESCRICAO) and paged by the request; nullptr
    // when there are none.
    std::shared_ptr<TConRelatoriosList> getRelatorios(THorseRequest& Req);
    // The menu lines in the procedure's order: mode "X" for a path with "/orgaounidade", "T"
    // for one with "/menu", else "N"; the signature code of the query's "codAssin" ("0" when
    // blank; no integer fails the request).
    std::shared_ptr<IDataSet> getRelatoriosMenu(THorseRequest& Req);

private:
    IConnection& FConnection;
};
