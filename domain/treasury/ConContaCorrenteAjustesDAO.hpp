#pragma once
#include <memory>

#include "domain/treasury/ConContaCorrente.hpp"
#include "framework/Connection.hpp"
#include "framework/ModelBase.hpp"
#include "framework/RequestRef.hpp"
#include "server/core/AccessTypes.hpp"

// The per-exercise PCASP adjustments of the bank accounts (CON_CONTA_CORRENTE_AJUSTES) on the
// caller's connection; the caller owns the transaction.
class TConContaCorrenteAjustesDAO {
public:
    explicit TConContaCorrenteAjustesDAO(IConnection& Aconnection) : FConnection(Aconnection) {}

    // The entity's adjustments of the request's exercise and earlier, latest first, filtered by
    // the query's JSON names; paged unless the path holds "/detalhe". nullptr when none.
    std::shared_ptr<TConContaCorrenteAjustessList> getContaCorrenteAjustes(TRequestRef Req);
    // The same, filtered by AFilter in place of the request's query.
    std::shared_ptr<TConContaCorrenteAjustessList> getContaCorrenteAjustes(
        TRequestRef Req, const TQueryDict& AFilter);
    // Stores the adjustment of its account, exercise and entity (replacing a stored one); sets
    // its id.
    TConContaCorrenteAjustes& AppendEditRecord(TConContaCorrenteAjustes& AAjustes,
                                               TTipoAcaoGravar ATipoAcaoGravar);
    TReturnError VerificaExlusao(int) { return TReturnError::New(); }
    bool DeleteRecord(int AId);
    bool DeleteRecordByConta(int AConta);

private:
    IConnection& FConnection;
};
