#pragma once
#include <memory>

#include "domain/creditors/Conselho_municipalModel.hpp"
#include "framework/Connection.hpp"
#include "server/core/AccessTypes.hpp"

class THorseRequest;

// The municipal councils (CONSELHO_MUNICIPAL), on the request's connection.
class TConselhoMunicipalDAO {
public:
    // The connection must outlive the object.
    explicit TConselhoMunicipalDAO(IConnection& Aconnection) : FConnection(Aconnection) {}

    // The councils with their type's description, filtered, ordered and paged by the request;
    // nullptr when none matched.
    std::shared_ptr<TConselhoMunicipalsList> getConselhoMunicipalDAO(THorseRequest& Req);
    // tpPost stores the council under the next free code (a concurrent insert that took it makes
    // this one take the following); tpPut stores it under its own code, inserting it when there
    // is none. USUARIO is the request's user, DATAMOD today. The model gets the stored code.
    TConselhoMunicipal& AppendEditRecord(TConselhoMunicipal& AConselho,
                                         TTipoAcaoGravar ATipoAcaoGravar, THorseRequest& Req);
    bool DeleteRecordById(int Aid);
    // A council still named by a member or a meeting may not go: one "DELETE" entry for each.
    TReturnError ValidaExclusao(int Aid);

private:
    IConnection& FConnection;
};
