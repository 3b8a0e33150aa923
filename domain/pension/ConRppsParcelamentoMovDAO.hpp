#pragma once
#include <memory>

#include "domain/pension/ConRppsParcelamento.hpp"
#include "framework/Connection.hpp"
#include "framework/RequestRef.hpp"
#include "server/core/AccessTypes.hpp"

// The instalments of the agreements (CON_RPPS_PARCELAMENTO_MOV) on the caller's connection; the
// caller owns the transaction. An instalment whose PROTOCOLO is set (sent to the audit court)
// is never written nor deleted here.
class TConRppsParcelamentoMovDAO {
public:
    explicit TConRppsParcelamentoMovDAO(IConnection& Aconnection) : FConnection(Aconnection) {}

    // The request's entity's instalments of its exercise with their net value parcValor
    // (principal + charges - annulled, nulls as 0), filtered and ordered by the query's JSON
    // names ("idParcelamento", ...), by agreement and number unless the query orders them, one
    // page. nullptr when none.
    std::shared_ptr<TConRppsParcelamentoMovsList> getConRppsParcelamentoMov(TRequestRef Req);
    std::shared_ptr<TConRppsParcelamentoMovsList> getConRppsParcelamentoMov(
        TRequestRef Req, const TQueryDict& AFilter);
    // Writes the instalment of its key (agreement number, entity, exercise, instalment number)
    // with the request's user and today's date, and sets id and parcmov_numparcela. A stored
    // instalment of that key with a protocol is left as it is: the record takes its id and
    // nothing is written. The action plays no part. Dates are pt-BR "dd/mm/yyyy".
    TConRppsParcelamentoMov& AppendEditRecord(TConRppsParcelamentoMov& AMov,
                                              TTipoAcaoGravar ATipoAcaoGravar, TRequestRef Req);
    // Deletes the instalments of the agreement AIdParcelamento that carry no protocol; true when
    // at least one went.
    bool DeleteRecordByIdParcelamento(int AIdParcelamento);

private:
    IConnection& FConnection;
};
