#pragma once
#include <memory>

#include "domain/creditors/Conselho_membrosModel.hpp"
#include "framework/Connection.hpp"
#include "server/core/AccessTypes.hpp"

class THorseRequest;

// The memberships of the municipal councils (CONSELHO_MEMBROS), on the request's connection.
class TConselhoMembrosDAO {
public:
    // The connection must outlive the object.
    explicit TConselhoMembrosDAO(IConnection& Aconnection) : FConnection(Aconnection) {}

    // The memberships with their council's type, filtered, ordered and paged by the request;
    // a membership whose council is gone is not listed. nullptr when none matched.
    std::shared_ptr<TConselhoMembrossList> getConselhoMembrosDAO(THorseRequest& Req);
    std::shared_ptr<TConselhoMembrossList> getConselhoMembrosDAO(THorseRequest& Req,
                                                                 const TQueryDict& AFilter);
    // Writes one membership and gives the model its ID, council and SEQ_ARQUIVO as stored.
    // The row written is the one of the body's id when it exists (its council, CPF, document
    // and dates may change), else the one whose council, CPF, document and dates equal the
    // body's, else a new one. A stored row keeps its SEQ_ARQUIVO unless an edit (tpPut) sends
    // another; a row without one, and a new row not given one by an edit, takes the next number
    // under the table's numbering lock. The document is stored trimmed and in capitals.
    TConselhoMembros& AppendEditRecord(TConselhoMembros& AMembros, TTipoAcaoGravar ATipoAcaoGravar,
                                       THorseRequest& Req);
    bool DeleteRecordById(int Aid);
    // Sets the document flag ARQ_REPOSITORIO (null when blank); true when the row exists.
    bool Upload(int Aid, const std::string& Aarquivo);
    bool Exists(int Aid);

private:
    IConnection& FConnection;
};
