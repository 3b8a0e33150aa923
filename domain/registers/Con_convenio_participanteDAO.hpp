#pragma once
#include <memory>
#include <vector>

#include "domain/registers/Con_convenio_participanteModel.hpp"
#include "framework/Connection.hpp"
#include "server/core/AccessTypes.hpp"

class THorseRequest;

// The participants of the agreements (CON_CONVENIO_PARTICIPANTE), on the request's connection.
// A participant row is keyed by its agreement's ID and its creditor; the v2 API keeps more
// columns in the same row (COD_UG, TIPO_PARTICIPACAO, ...), which these writes never touch.
class TConConvenioParticipanteDAO {
public:
    // The connection must outlive the object.
    explicit TConConvenioParticipanteDAO(IConnection& Aconnection) : FConnection(Aconnection) {}

    // The participants with their creditor's name (none when the creditor is gone), filtered,
    // ordered and paged by the request. nullptr when none matched.
    std::shared_ptr<TConConvenioParticipantesList> getConConvenioParticipante(THorseRequest& Req);
    // Writes one participant of the agreement idConvenio: the row of that agreement and
    // creditor when there is one (its other columns kept), else a new one. The agreement's
    // stored number and year are written with it and copied into the model, with the row's
    // ID. Raises when the agreement does not exist. ATipoAcaoGravar changes nothing.
    TConConvenioParticipante& AppendEditRecord(TConConvenioParticipante& AParticipante,
                                               TTipoAcaoGravar ATipoAcaoGravar);
    bool DeleteRecordById(int AId);
    // Every participant of the agreement AId; true when one went at least.
    bool DeleteRecordByConvenio(int AId);

private:
    IConnection& FConnection;
};

// Stores the participants a save received for the agreement AIdConvenio. An empty list (the
// body had none, null or []) keeps the stored participants; otherwise each received one is
// written (two of one creditor end as one row, holding the later one's values) and the stored
// rows of other creditors are deleted. Null items are skipped. Always true.
bool gravaParticipantes(std::vector<std::shared_ptr<TConConvenioParticipante>>& AParticipantes,
                        IConnection& AConnection, int AIdConvenio);
