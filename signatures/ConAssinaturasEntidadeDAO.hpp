#pragma once
#include <memory>

#include "framework/Connection.hpp"
#include "server/core/AccessTypes.hpp"
#include "signatures/ConAssinaturasEntidade.hpp"

class THorseRequest;

// The entities of the signatories (CON_ASSINATURAS_ENTIDADE) on the caller's connection.
class TConAssinaturasEntidadeDAO {
public:
    explicit TConAssinaturasEntidadeDAO(IConnection& Aconnection) : FConnection(Aconnection) {}

    // Every entity with the row of the query's "codigoAssinatura" (0 when blank) when it is
    // linked, ordered by entity: the others come with a null signatory and id. Paged, unless
    // the path holds "/detalhe"; no filter. nullptr when there is no entity. The second form
    // reads "codigoAssinatura" from AFilter instead of the request's query.
    std::shared_ptr<TConAssinaturasEntidadesList> getConAssinaturasEntidade(THorseRequest& Req);
    std::shared_ptr<TConAssinaturasEntidadesList> getConAssinaturasEntidade(
        THorseRequest& Req, const TQueryDict& AFilter);
    // Writes the row of the signatory and entity; sets its id.
    TConAssinaturasEntidade& AppendEditRecord(TConAssinaturasEntidade& AEntidade,
                                              TTipoAcaoGravar ATipoAcaoGravar);
    bool DeleteRecordById(int Aid);
    bool DeleteRecordByAssinatura(int Aid);

private:
    IConnection& FConnection;
};
