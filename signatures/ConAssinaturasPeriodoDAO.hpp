#pragma once
#include <memory>

#include "framework/Connection.hpp"
#include "server/core/AccessTypes.hpp"
#include "signatures/ConAssinaturasPeriodo.hpp"

class THorseRequest;

// The terms of the signatories (CON_ASSINATURAS_PERIODO) on the caller's connection.
class TConAssinaturasPeriodoDAO {
public:
    explicit TConAssinaturasPeriodoDAO(IConnection& Aconnection) : FConnection(Aconnection) {}

    // The terms with their entity's name and organ's description, filtered by the query's JSON
    // names; paged unless the path holds "/detalhe". nullptr when none.
    std::shared_ptr<TConAssinaturasPeriodosList> getConAssinaturasPeriodo(THorseRequest& Req);
    // The same filtered by AFilter instead of the request's query.
    std::shared_ptr<TConAssinaturasPeriodosList> getConAssinaturasPeriodo(
        THorseRequest& Req, const TQueryDict& AFilter);
    // Writes the term of the signatory, entity, organ and unit ("00" / "000" when blank) and
    // dates; a new one (tpPost) takes the greatest id plus one, and the same term written twice
    // keeps its row. Sets the id.
    TConAssinaturasPeriodo& AppendEditRecord(TConAssinaturasPeriodo& APeriodo,
                                             TTipoAcaoGravar ATipoAcaoGravar);
    bool DeleteRecordById(int Aid);
    bool DeleteRecordByAssinatura(int Aid);

private:
    IConnection& FConnection;
};
