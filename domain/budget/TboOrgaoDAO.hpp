#pragma once
#include <memory>

#include "domain/budget/TboOrgao.hpp"
#include "framework/Connection.hpp"
#include "framework/RequestRef.hpp"
#include "server/core/AccessTypes.hpp"

// The organs and units (TBO_ORGAO) of the request's exercise and entity. Other subsystems list
// organs by putting their filters into the request's query and calling getTboOrgaoDAO.
class TTboOrgaoDAO {
public:
    explicit TTboOrgaoDAO(IConnection& Aconnection) : FConnection(Aconnection) {}

    // The rows of the request's exercise and entity ("tboOrgaos"), or, when the path holds
    // "visao", those of the organ/unit view TBO_VISAO_ORGUNIDADE (codes and both descriptions,
    // the other members empty). Filtered and ordered by the query, paged unless the path holds
    // "/detalhe"; nullptr when nothing matches.
    std::shared_ptr<TTboOrgaosList> getTboOrgaoDAO(TRequestRef Req);
    std::shared_ptr<TTboOrgaosList> getTboOrgaoDAO(TRequestRef Req, const TQueryDict& AFilter);
    // tpPost stores the row under the next ORG_CODIGO of its exercise and entity (a concurrent
    // insert that took it makes this one take the following); tpPut stores it under its own
    // ORG_CODIGO, inserting it when the exercise and entity have none. The exercise and entity
    // are the body's (the request's when the body has none); USUARIO is the request's user and
    // DATAMOD the server's date. ORG_CODIGO, EXE_ANO, ENT_CODIGO and ID come back as stored.
    TTboOrgao& AppendEditRecord(TTboOrgao& AOrgao, TTipoAcaoGravar ATipoAcaoGravar,
                                TRequestRef Req);
    // True when the row of that ID went; a refusal of the database (a row still in use) is
    // raised with the database's message.
    bool DeleteRecordById(int Aid);

private:
    IConnection& FConnection;
};
