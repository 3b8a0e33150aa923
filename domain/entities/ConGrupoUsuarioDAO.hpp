#pragma once
#include <memory>

#include "domain/entities/ConGrupoUsuario.hpp"
#include "framework/Connection.hpp"
#include "framework/ModelBase.hpp"
#include "server/core/AccessTypes.hpp"

class THorseRequest;

// The user groups of CON_GRUPOUSUARIO, on the connection it is given.
class TConGrupoUsuarioDAO {
public:
    // The connection must outlive the object.
    explicit TConGrupoUsuarioDAO(IConnection& AConnection) : FConnection(AConnection) {}

    // The groups, filtered, ordered and paged by the request; nullptr when none matches.
    std::shared_ptr<TConGrupoUsuarioArrayList> getConGrupoUsuario(THorseRequest& Req);
    // Saves the group (not its plan) and sets gru_codigo to the stored code. tpPost inserts
    // under the greatest code plus one (1 on an empty table); a code another save took
    // meanwhile is refused by the key and the next one is tried. tpPut updates the body's
    // code, or inserts the group under it when there is none.
    TConGrupoUsuario& AppendEditRecord(TConGrupoUsuario& AConGrupo, TTipoAcaoGravar ATipoAcaoGravar,
                                       THorseRequest& Req);
    // True when a row was deleted. The group's plan rows stay.
    bool DeleteRecordById(int Aid);
    // Status false, with the message on "undefined", while users belong to the group.
    TReturnError VerificaExclusao(int Aid);

private:
    IConnection& FConnection;
};
