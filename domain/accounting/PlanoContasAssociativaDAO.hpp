#pragma once
#include <memory>

#include "domain/accounting/PlanoContasAssociativa.hpp"
#include "framework/Connection.hpp"
#include "framework/ModelBase.hpp"
#include "server/core/AccessTypes.hpp"

class THorseRequest;

// The associative plan (PLANO_CONTAS_ASSOCIATIVA) on the caller's connection and transaction.
class TPlanoContasAssociativaDAO {
public:
    explicit TPlanoContasAssociativaDAO(IConnection& Aconnection) : FConnection(Aconnection) {}

    // The rows of the request's exercise (ANO_REFERENCIA) that the query selects, paged by the
    // headers; nullptr when none.
    std::shared_ptr<TPlanoContasAssociativasList> getPlanoContasAssociativas(THorseRequest& Req);
    // tpPost stores the row by its natural key (a row with the same key is updated and keeps
    // its ID); tpPut updates the row of the model's id, key columns included, and fails when
    // no such row exists or another row already holds the new key. Stamps the request's user
    // and today's date, gives the model its ID, then runs NCSP_ATUALIZA_ASSOCIATIVA.
    TPlanoContasAssociativa& AppendEditRecord(TPlanoContasAssociativa& APlano,
                                              TTipoAcaoGravar ATipoAcaoGravar, THorseRequest& Req);
    bool DeleteRecordById(int Aid);
    // Refuses ("DELETE") the delete of a standard row (AUTOMATICA 1).
    TReturnError VerificaExclusao(int Aid);

    IConnection& Connection() { return FConnection; }

private:
    IConnection& FConnection;
};
