#pragma once
#include <memory>
#include <string>

#include "framework/Connection.hpp"
#include "framework/Json.hpp"
#include "reports/RelatoriosPublicacao.hpp"

class THorseRequest;

// The reports an entity may publish, from the report catalogue (CON_RELATORIOS and its groups)
// and from the maker's agent list "kvsXMLLista".
class TRelatoriosPublicacaoDAO {
public:
    explicit TRelatoriosPublicacaoDAO(IConnection& AConnection) : FConnection(AConnection) {}

    // The catalogue's reports of this system for the request's entity (its kind of budget
    // unit), state and exercise, with the group captions shortened; AWhere (a condition of the
    // caller's own, on the columns of the list) narrows them. Filtered, ordered and paged by
    // the request; nullptr when there are none.
    std::shared_ptr<TrelatoriosPublicacaoArrayList> getRelatoriosPublicacao(
        THorseRequest& Req, const std::string& AWhere = {});
    // The publication menu {"name": "relatorios", "children": [groups]} built from the agent's
    // list: this system's reports with a tag, the annual ones (group 4) only at competência 12
    // or later of exercises from 2015 when the catalogue has them for the entity. Raises when
    // the agent's list cannot be read.
    TJson getAnexos(THorseRequest& Req);

private:
    IConnection& FConnection;
};
