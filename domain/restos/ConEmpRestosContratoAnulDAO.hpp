#pragma once
#include <memory>

#include "domain/restos/ConEmpRestosContratoAnul.hpp"
#include "framework/Connection.hpp"
#include "framework/RequestRef.hpp"
#include "server/core/AccessTypes.hpp"

// The contract lines of the restos commitment annulments (CON_EMP_RESTOS_CONTRATO_ANUL) on the
// caller's connection and transaction; nothing is validated or logged here.
class TConEmpRestosContratoAnulDAO {
public:
    explicit TConEmpRestosContratoAnulDAO(IConnection& Aconnection) : FConnection(Aconnection) {}

    // The lines the query's keys select (such as "idEmpenhoAnul"), not paged; nullptr when none.
    std::shared_ptr<TConEmpRestosContratoAnulArrayList> getConEmpenhoContratoAnulacao(
        TRequestRef Req);
    // Writes the line of its annulment (id_empenho_anul) and commitment year, matched with the
    // contract, its number and year, the memorandum and the line: each annulment keeps its own
    // row. Sets id.
    TConEmpRestosContratoAnul& AppendEditRecord(TConEmpRestosContratoAnul& ARow,
                                                TTipoAcaoGravar ATipoAcaoGravar);
    bool DeleteRecordById(int Aid);
    // Deletes the lines of the annulment with that ID and their items; true when a line went.
    bool DeleteRecordByEmpenho(int Aid);

private:
    IConnection& FConnection;
};
