#pragma once
#include <memory>

#include "domain/creditors/Conselho_reuniaoModel.hpp"
#include "framework/Connection.hpp"
#include "server/core/AccessTypes.hpp"

class THorseRequest;

// The meetings of the municipal councils (CONSELHO_REUNIAO), on the request's connection.
class TConselhoReuniaoDAO {
public:
    // The connection must outlive the object.
    explicit TConselhoReuniaoDAO(IConnection& Aconnection) : FConnection(Aconnection) {}

    // The meetings with their kind and their council's type, filtered, ordered and paged by the
    // request; a meeting whose council is gone is not listed. nullptr when none matched.
    std::shared_ptr<TConselhoReuniaosList> getConselhoReuniaoDAO(THorseRequest& Req);
    std::shared_ptr<TConselhoReuniaosList> getConselhoReuniaoDAO(THorseRequest& Req,
                                                                 const TQueryDict& AFilter);
    // Writes one meeting and gives the model its ID, council and ID_DOCUMENTO as stored. The
    // row written is the one of the body's id when it exists (its council and dates may
    // change), else the one whose council, start date and date equal the body's, else a new
    // one. A stored row keeps its ID_DOCUMENTO unless an edit (tpPut) sends another; a row
    // without one, and a new row not given one by an edit, takes the next number under the
    // table's numbering lock.
    TConselhoReuniao& AppendEditRecord(TConselhoReuniao& AReuniao, TTipoAcaoGravar ATipoAcaoGravar,
                                       THorseRequest& Req);
    bool DeleteRecordById(int Aid);
    // Sets the document flag ARQ_REPOSITORIO (null when blank); true when the row exists.
    bool Upload(int Aid, const std::string& Aarquivo);
    bool Exists(int Aid);

private:
    IConnection& FConnection;
};
