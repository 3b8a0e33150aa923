#pragma once
#include <memory>

#include "domain/entities/ConPlanoAcesso.hpp"
#include "framework/Connection.hpp"
#include "server/core/AccessTypes.hpp"

class THorseRequest;

// The access-plan entries of CON_PLANO_ACESSO, on the connection it is given.
class TConPlanoAcessoDAO {
public:
    // The connection must outlive the object.
    explicit TConPlanoAcessoDAO(IConnection& AConnection) : FConnection(AConnection) {}

    // The entries, filtered, ordered and paged by the request; nullptr when none matches.
    std::shared_ptr<TConPlanoAcessoArrayList> getConPlanoAcesso(THorseRequest& Req);
    // Upsert on group, system and code (whatever the action); id takes the stored ID.
    TConPlanoAcesso& AppendEditRecord(TConPlanoAcesso& AConPlanoAcesso,
                                      TTipoAcaoGravar ATipoAcaoGravar, THorseRequest& Req);
    // True when a row was deleted.
    bool DeleteRecordById(int Aid);

private:
    IConnection& FConnection;
};
