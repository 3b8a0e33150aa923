#pragma once
#include <memory>

#include "framework/Connection.hpp"
#include "server/core/AccessTypes.hpp"
#include "signatures/ConAssinaturasOrgao.hpp"

class THorseRequest;

// The organs and units of the signatories (CON_ASSINATURAS_ORGAO) on the caller's connection.
class TConAssinaturasOrgaoDAO {
public:
    explicit TConAssinaturasOrgaoDAO(IConnection& Aconnection) : FConnection(Aconnection) {}

    // The rows, filtered by the query's JSON names ("codigoAssinatura", ...), one page, with the
    // organ's description of the request's exercise (of its earliest exercise when that one is
    // blank). nullptr when none.
    std::shared_ptr<TConAssinaturasOrgaosList> getConAssinaturasOrgao(THorseRequest& Req);
    // The same filtered by AFilter instead of the request's query.
    std::shared_ptr<TConAssinaturasOrgaosList> getConAssinaturasOrgao(THorseRequest& Req,
                                                                      const TQueryDict& AFilter);
    // Writes the row of the signatory, organ and unit (flags "N" when blank); sets its id.
    TConAssinaturasOrgao& AppendEditRecord(TConAssinaturasOrgao& AOrgao,
                                           TTipoAcaoGravar ATipoAcaoGravar);
    bool DeleteRecordById(int Aid);
    bool DeleteRecordByAssinatura(int Aid);

private:
    IConnection& FConnection;
};
