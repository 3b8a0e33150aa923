#pragma once
#include <memory>

#include "domain/treasury/ConCotasFinanceiras.hpp"
#include "framework/Connection.hpp"
#include "framework/RequestRef.hpp"
#include "server/core/AccessTypes.hpp"

// The monthly financial quotas (CON_COTAS_FINANCEIRAS) on the caller's connection; the caller
// owns the transaction.
class TconCotasFinanceirasDAO {
public:
    explicit TconCotasFinanceirasDAO(IConnection& Aconnection) : FConnection(Aconnection) {}

    // For the query's "mes" (else the request's competência): every category of the
    // entity's expense budget of the request's exercise with that month's quota (0 where none
    // is stored), and the stored quotas of categories outside the budget; filtered and paged
    // by the request. nullptr when none.
    std::shared_ptr<TConCotasFinanceirassList> getconCotasFinanceiras(TRequestRef Req);
    // Writes the quota of the record's category, entity, exercise and month (inserting it when
    // there is none) with the request's user; the ID comes back in the record.
    TConCotasFinanceiras& AppendEditRecord(TConCotasFinanceiras& AconCotasFinanceiras,
                                           TTipoAcaoGravar ATipoAcaoGravar, TRequestRef Req);
    // The month's revenue estimate of the entity and exercise: the sum of REO_ESTMES<mes> over
    // TBO_RECEITA, 0 without rows. A month outside 1 to 12 raises.
    double validaValorReceita(int Ames, int AentCodigo, int Aexe_ano);

private:
    IConnection& FConnection;
};
